#pragma once
// Where the window's controls sit, as far as the backgrounds must know: captions and value
// windows under the knobs, the group outlines, and the bar's fields.

namespace Korventon {

struct KnobPlace {
    int left, top;    // the knob's corner
    int displayLeft;  // its value display, knob size + 8 wide unless widened
    int displayWiden;
    const char* caption;    // for the modes L R and Link
    const char* captionBD;  // for the mode B D, null when the same
};

inline constexpr KnobPlace kKnobs[] = {
    {39, 56, 36, 0, "Fast L", "Fast"},      {85, 56, 81, 0, "Fast R", "FastDev"},
    {147, 56, 144, 0, "Acc L", "Acc"},      {193, 56, 189, 0, "Acc R", "AccDev"},
    {256, 56, 253, 0, "FrndDep", nullptr},  {302, 56, 298, 0, "FrndDif", nullptr},
    {364, 56, 360, 0, "FstSprd", nullptr},  {43, 205, 39, 0, "Quality", nullptr},
    {88, 205, 84, 0, "Tremolo", nullptr},   {132, 205, 129, 0, "HiEQ", nullptr},
    {178, 205, 174, 0, "C-Mix", nullptr},   {43, 306, 39, 0, "InGain", nullptr},
    {88, 306, 84, 0, "InWidth", nullptr},   {133, 306, 129, 0, "Drive", nullptr},
    {201, 306, 195, 4, "VibrLPF", nullptr}, {245, 306, 244, -4, "OutWdth", nullptr},
    {291, 306, 287, 0, "OutGain", nullptr}, {39, 448, 36, 0, "Slow L", "Slow"},
    {85, 448, 81, 0, "Slow R", "SlowDev"},  {147, 448, 144, 0, "Dec L", "Dec"},
    {193, 448, 189, 0, "Dec R", "DecDev"},  {256, 448, 253, 0, "SrndDep", nullptr},
    {302, 448, 298, 0, "SrndDif", nullptr}, {364, 448, 360, 0, "SlwSprd", nullptr},
};

constexpr int kDisplayGap = 4;
constexpr int kDisplayHeight = 11;

struct Box {
    int left, top, right, bottom;
    const char* title;  // null: an outline only
};

inline constexpr Box kGroups[] = {
    {28, 30, 412, 112, "FAST"},   {28, 422, 412, 504, "SLOW"},   {28, 188, 224, 262, nullptr},
    {28, 292, 338, 364, nullptr}, {346, 122, 414, 384, "LEVER"},
};

inline constexpr Box kLogo{35, 160, 260, 182, "KVT Lumivar"};  // the about box's hot area
inline constexpr Box kHintStrip{0, 540, 448, 560, nullptr};
inline constexpr Box kBar{0, 560, 448, 601, nullptr};
inline constexpr Box kNameField{145, 583, 261, 597, nullptr};
inline constexpr Box kMenuArrow{262, 583, 274, 597, nullptr};
inline constexpr Box kChannelDisplay{74, 564, 109, 578, nullptr};
inline constexpr Box kCCDisplay{145, 563, 261, 577, nullptr};

struct Letter {
    int cx, cy;
    const char* text;
};

// The memories' names between their store and recall keys.
inline constexpr Letter kMemoryLetters[] = {{337, 591, "A"}, {384, 591, "B"}};

}  // namespace Korventon
