#pragma once
// Font descriptions and the toolkit's standard fonts.

#include <string>

#include "vstgui/cbaseobject.h"
#include "vstgui/geometry.h"

namespace VSTGUI {

enum CTxtFace : int32_t {
    kNormalFace = 0,
    kBoldFace = 1 << 1,
    kItalicFace = 1 << 2,
    kUnderlineFace = 1 << 3,
};

class CFontDesc : public CBaseObject
{
public:
    CFontDesc(UTF8StringPtr name = "", CCoord size = 0, int32_t style = kNormalFace)
        : name_(name ? name : ""), size_(size), style_(style)
    {}
    CFontDesc(const CFontDesc&) = default;
    // Copies the description; each object keeps its own reference count.
    CFontDesc& operator=(const CFontDesc&) = default;

    UTF8StringPtr getName() const { return name_.c_str(); }
    CCoord getSize() const { return size_; }
    int32_t getStyle() const { return style_; }
    void setName(UTF8StringPtr name) { name_ = name ? name : ""; }
    void setSize(CCoord size) { size_ = size; }
    void setStyle(int32_t style) { style_ = style; }

    CLASS_METHODS(CFontDesc, CBaseObject)

private:
    std::string name_;
    CCoord size_;
    int32_t style_;
};

using CFontRef = CFontDesc*;

// Shared by every view of the process; a view that restyles its text takes a copy.
extern const CFontRef gNormalFont;           // 12 px
extern const CFontRef gNormalFontSmall;      // 11 px
extern const CFontRef gNormalFontSmaller;    // 10 px
extern const CFontRef gNormalFontVerySmall;  // 9 px

}  // namespace VSTGUI
