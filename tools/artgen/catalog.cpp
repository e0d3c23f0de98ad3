/*
 * Lists the editor's bitmaps, pairing each resource number with a strip size and the function that
 * draws it. Tables hold the pieces that differ only in number, caption or colour, and the add
 * functions turn them into entries of one shared vector. Sizes are given twice, once for the strip
 * and once for the drawer, and the two must agree: drawStrip clips to the strip's size, so a
 * larger drawing would be cut off. The frame count must likewise match the frames the drawer tells
 * apart.
 */
#include "catalog.h"

#include "about_art.h"
#include "art_sizes.h"
#include "button_art.h"
#include "knob_art.h"
#include "led_art.h"
#include "lever_art.h"
#include "palette.h"
#include "panel_art.h"
#include "switch_art.h"

namespace Korventon {

namespace {

// Each knob strip has its own accent, so knobs of one kind read alike across the panel;
// strips for settings whose middle is neutral light their arc from 12 o'clock.
struct KnobStrip {
    int number;
    KnobLook look;
};

// After the accent, true lights the arc from 12 o'clock and false from the start of the sweep. The
// closing 0 means no detents, which selects the arc instead of a row of dots.
constexpr KnobStrip kKnobStrips[] = {
    {2002, {kBlue, true, 0}},    // spread
    {2202, {kRed, false, 0}},    // drive, right channels
    {2203, {kAmber, false, 0}},  // tremolo
    {2205, {kCream, false, 0}},  // left channels, bases
    {2206, {kGreen, false, 0}},  // filters
    {2207, {kAmber, true, 0}},   // gains, mix
    {2208, {kBlue, true, 0}},    // widths, deviations
};

struct Label {
    int number;
    const char* text;
};

constexpr Label kModeLabels[] = {{2100, "V1"}, {2101, "V2"}, {2102, "V3"},
                                 {2103, "C1"}, {2104, "C2"}, {2105, "C3"}};

struct LampButton {
    int number;
    const char* caption;
    Rgb lamp;
    int width, height;
};

// The shape decides the layout in the drawer: the 28 by 24 buttons are narrower than twice their
// height and carry the lamp above the caption, while 48 by 13 and 52 by 22 put it beside.
constexpr LampButton kLampButtons[] = {
    {2003, "Stop", kRed, kRotorButtonWidth, kRotorButtonHeight},
    {2004, "Speed", kAmber, kRotorButtonWidth, kRotorButtonHeight},
    {4300, "Sync", kGreen, kSyncWidth, kSyncHeight},
    {2018, "Bypass", kRed, kBypassWidth, kBypassHeight},
};

struct BarKey {
    int number;
    const char* caption;
    int width;
};

// Default keys: a double click stores the default of the row they stand in.
constexpr BarKey kDefaultKeys[] = {
    {19990, "Bank", 36}, {19899, "Preset", 42}, {994, "MIDI", 36}, {989, "?", 18}};

constexpr int kKeyHeight = 15;
constexpr int kSmallKeyWidth = 12;
constexpr int kSmallKeyHeight = 14;
constexpr int kToggleWidth = 22;
constexpr int kRockerWidth = 31;
constexpr int kFixedModeSwitchHeight = 15;
constexpr int kHintWidth = 15;
constexpr int kHintHeight = 16;
constexpr int kLabelSize = 16;

// The 101 frames split the 300 degree sweep into 100 steps of 3 degrees, with a frame exactly at
// the middle. Each of these strips is 36 pixels wide and 3636 high.
void addKnobs(std::vector<ArtPiece>& art)
{
    for (const auto& strip : kKnobStrips)
        art.push_back({strip.number,
                       {kKnobSize, kKnobSize, 101},
                       rotaryKnob(strip.look, kKnobSize, kKnobSize)});
    // Three frames for three detents, so every frame rests on a dot: 7, 12 and 5 o'clock.
    art.push_back(
        {2017, {kKnobSize, kKnobSize, 3}, rotaryKnob({kAmber, false, 3}, kKnobSize, kKnobSize)});
    // The first detent points at the label of the first mode, V1, at about 5 o'clock.
    art.push_back({2012,
                   {kModeKnobWidth, kModeKnobHeight, 6},
                   endlessKnob(150, kModeKnobWidth, kModeKnobHeight)});
    // The lever's drawer also receives the two ends of the mouse band, so the drawn handle and the
    // band come from the same constants.
    art.push_back({2011,
                   {kLeverWidth, kLeverHeight, 65},
                   speedLever(kLeverWidth, kLeverHeight, {kLeverTop, kLeverBottom})});
}

void addPanelControls(std::vector<ArtPiece>& art)
{
    // Two frames, off and on; the Stop button thus becomes a strip 28 wide and 48 high.
    for (const auto& b : kLampButtons)
        art.push_back(
            {b.number, {b.width, b.height, 2}, lampButton(b.caption, b.lamp, b.width, b.height)});
    art.push_back({2016,
                   {kModeSwitchWidth, kModeSwitchHeight, 4},
                   segmentSwitch({"L R", "Link", "B D"}, kModeSwitchWidth, kModeSwitchHeight)});
    art.push_back({4200,
                   {56, kFixedModeSwitchHeight, 3},
                   clickSwitch({"Cont", "Snap", "Swi3"}, 56, kFixedModeSwitchHeight)});
    art.push_back({4201,
                   {82, kFixedModeSwitchHeight, 3},
                   clickSwitch({"FastDwn", "FastUp", "Trigger"}, 82, kFixedModeSwitchHeight)});
    art.push_back({19979, {kHintWidth, kHintHeight, 3}, hintSwitch(kHintWidth, kHintHeight)});
    for (const auto& l : kModeLabels)
        art.push_back(
            {l.number, {kLabelSize, kLabelSize, 2}, litLabel(l.text, kLabelSize, kLabelSize)});
    art.push_back({2015, {kLampSize, kLampSize, kLedFrames}, statorLed(kLampSize)});
    art.push_back({2010, {kLampSize, kLampSize, 1}, ledSocket(kLampSize)});
    art.push_back({2009, {kLampSize, kLampSize, kPhaseFrames}, phaseLamp(kLampSize)});
}

// Most keys here have three frames, but the third differs in meaning: pressed for the plain and
// icon keys, switched on for the Learn and Forget toggles.
void addBar(std::vector<ArtPiece>& art)
{
    for (const auto& k : kDefaultKeys)
        art.push_back({k.number, {k.width, kKeyHeight, 3}, barKey(k.caption, k.width, kKeyHeight)});
    art.push_back({19999,
                   {kSmallKeyWidth, kSmallKeyHeight, 3},
                   barIconKey(KeyIcon::Save, kSmallKeyWidth, kSmallKeyHeight)});
    art.push_back({19998,
                   {kSmallKeyWidth, kSmallKeyHeight, 3},
                   barIconKey(KeyIcon::Load, kSmallKeyWidth, kSmallKeyHeight)});
    // Five frames, because idle is shared while each half needs its own hover and pressed picture.
    art.push_back(
        {19997, {kRockerWidth, kSmallKeyHeight, 5}, barRocker(kRockerWidth, kSmallKeyHeight)});
    art.push_back({998,
                   {kToggleWidth, kKeyHeight, 3},
                   barToggleKey("Learn", kGreen, kToggleWidth, kKeyHeight)});
    art.push_back({999,
                   {kToggleWidth, kKeyHeight, 3},
                   barToggleKey("Forget", kRed, kToggleWidth, kKeyHeight)});
    // This piece is as large as the window, and its drawer takes no size, so it has to fit these
    // dimensions by itself.
    art.push_back({4000, {kWindowWidth, kWindowHeight, 1}, barDisplayPlate()});
}

// The two backgrounds have the same size and differ in the caption set passed to the drawer.
void addWindow(std::vector<ArtPiece>& art)
{
    art.push_back(
        {2013, {kWindowWidth, kWindowHeight, 1}, windowBackground(CaptionSet::LeftRight)});
    art.push_back(
        {2014, {kWindowWidth, kWindowHeight, 1}, windowBackground(CaptionSet::BaseDeviation)});
    art.push_back(
        {3000, {kWindowWidth, kWindowHeight, 1}, aboutImage(kWindowWidth, kWindowHeight)});
}

}  // namespace

// Numbers must be unique across all four groups: writeEditorArt names files by number, so a
// repeated one would overwrite the earlier picture. The order of the groups only sets the order of
// writing.
std::vector<ArtPiece> editorArt()
{
    std::vector<ArtPiece> art;
    addKnobs(art);
    addPanelControls(art);
    addBar(art);
    addWindow(art);
    return art;
}

}  // namespace Korventon
