#include "vstgui/cfont.h"

namespace VSTGUI {
namespace {

// A font family Debian ships with every desktop (fonts-dejavu-core).
constexpr const char* kStandardFamily = "DejaVu Sans";

CFontDesc normalFont(kStandardFamily, 12);
CFontDesc normalFontSmall(kStandardFamily, 11);
CFontDesc normalFontSmaller(kStandardFamily, 10);
CFontDesc normalFontVerySmall(kStandardFamily, 9);

}  // namespace

const CFontRef gNormalFont = &normalFont;
const CFontRef gNormalFontSmall = &normalFontSmall;
const CFontRef gNormalFontSmaller = &normalFontSmaller;
const CFontRef gNormalFontVerySmall = &normalFontVerySmall;

}  // namespace VSTGUI
