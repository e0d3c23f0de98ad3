#pragma once
// Asks the user for one line of text in a window of its own, placed over a field on screen.
// The call blocks until the user confirms or cancels; a test replaces the window with a
// scripted runner.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Korventon {

struct EntryColor {
  uint8_t red = 255, green = 255, blue = 255, alpha = 255;
};

struct TextEntryRequest {
  // The entry's rectangle in screen coordinates (top-left origin).
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string text;       // UTF-8, shown when the entry opens
  size_t maxBytes = 255;  // the longest text the entry gives back, in UTF-8 bytes
  std::string fontFamily;
  double fontSize = 11;
  bool bold = false;
  bool italic = false;
  EntryColor textColor;
  EntryColor backColor{0, 0, 0, 255};
  EntryColor selectedTextColor;
  EntryColor selectionColor{70, 120, 200, 255};
  EntryColor caretColor;
};

enum class TextEntryOutcome {
  kConfirmed,
  kCancelled,
  kUnavailable,  // no window could be opened (e.g. no display); nothing was shown
};

struct TextEntryResult {
  TextEntryOutcome outcome = TextEntryOutcome::kUnavailable;
  std::string text;  // the typed text when confirmed, never longer than maxBytes
};

class ITextEntryRunner {
 public:
  virtual ~ITextEntryRunner() = default;
  virtual TextEntryResult run(const TextEntryRequest& request) = 0;
};

// Replaces the X11 entry, e.g. with a scripted one in tests; nullptr restores it.
void setTextEntryRunner(ITextEntryRunner* runner);
ITextEntryRunner& textEntryRunner();

// The entry on the X server named by DISPLAY: an override-redirect window holding pointer
// and keyboard; Return, a click outside or the loss of the focus confirm, Escape cancels.
class X11TextEntry : public ITextEntryRunner {
 public:
  TextEntryResult run(const TextEntryRequest& request) override;
};

}  // namespace Korventon
