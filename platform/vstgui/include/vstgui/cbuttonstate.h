#pragma once
// Mouse buttons, modifier keys and the answers of the mouse handlers.

#include <cstdint>

namespace VSTGUI {

enum CButton : int32_t {
    kLButton = 1 << 1,
    kMButton = 1 << 2,
    kRButton = 1 << 3,
    kShift = 1 << 4,
    kControl = 1 << 5,  // the command modifier: Ctrl on this platform
    kAlt = 1 << 6,
    kApple = 1 << 7,
    kButton4 = 1 << 8,
    kButton5 = 1 << 9,
    kDoubleClick = 1 << 10,
};

// kDoubleClick is in neither mask, so getButtonState and getModifierState both drop it.
constexpr int32_t kButtonMask = kLButton | kMButton | kRButton | kButton4 | kButton5;
constexpr int32_t kModifierMask = kShift | kControl | kAlt | kApple;

class CButtonState
{
public:
    CButtonState(int32_t state = 0) : state_(state) {}

    int32_t operator()() const { return state_; }
    int32_t operator&(int32_t mask) const { return state_ & mask; }
    CButtonState operator|(int32_t mask) const { return CButtonState(state_ | mask); }
    bool operator==(const CButtonState& b) const { return state_ == b.state_; }
    bool operator!=(const CButtonState& b) const { return state_ != b.state_; }

    int32_t getButtonState() const { return state_ & kButtonMask; }
    int32_t getModifierState() const { return state_ & kModifierMask; }
    bool isLeftButton() const { return (state_ & kLButton) != 0; }
    bool isRightButton() const { return (state_ & kRButton) != 0; }
    bool isDoubleClick() const { return (state_ & kDoubleClick) != 0; }

private:
    int32_t state_;
};

enum CMouseEventResult {
    kMouseEventNotImplemented = 0,
    kMouseEventHandled,
    kMouseEventNotHandled,
    kMouseDownEventHandledButDontNeedMovedOrUpEvents,
    kMouseMoveEventHandledButDontNeedMoreEvents,
};

enum CMouseWheelAxis { kMouseWheelAxisX = 0, kMouseWheelAxisY };

// The knob gestures a host may ask for.
enum CKnobMode { kCircularMode = 0, kRelativCircularMode, kLinearMode };

}  // namespace VSTGUI
