#pragma once
// The sizes the art chooses itself, picked so every piece fits the window's fixed layout:
// knobs 45 pixels apart with 4-pixel-wider value displays beneath them, the mode knob
// centred in its ring of LEDs, the lever's handle following the mouse band, and the
// buttons in the gaps their neighbours leave.

namespace Korventon {

constexpr int kWindowWidth = 448;
constexpr int kWindowHeight = 601;
constexpr int kKnobSize = 36;        // every 101-frame knob and the Quality knob, square
constexpr int kModeKnobWidth = 54;   // centred on the LED ring at (287, 236) ...
constexpr int kModeKnobHeight = 56;  // ... from its corner at (260, 208)
constexpr int kLeverWidth = 40;
constexpr int kLeverHeight = 180;
constexpr double kLeverTop = 38;  // the mouse band: the handle's centre at each end
constexpr double kLeverBottom = 152;
constexpr int kRotorButtonWidth = 28;  // Stop and Speed, side by side under the lever
constexpr int kRotorButtonHeight = 24;
constexpr int kSyncWidth = 48;  // above the mode switch, 14 pixels apart
constexpr int kSyncHeight = 13;
constexpr int kModeSwitchWidth = 84;
constexpr int kModeSwitchHeight = 14;
constexpr int kBypassWidth = 52;
constexpr int kBypassHeight = 22;
constexpr int kLampSize = 8;    // LEDs, their socket and the phase indicator
constexpr int kLedFrames = 17;  // odd, so one frame stands for equal weights
constexpr int kPhaseFrames = 2;

}  // namespace Korventon
