/*
 * These constant tables pair parameters and view tags with bitmap numbers and positions, so that
 * the window can be built by walking rows. Row order carries meaning: a knob's twin comes after
 * its partner, the LED index is the stator index, and the labels follow their tags. The frame
 * counts belong to the strips named in Bitmap, so a changed image may need both edited.
 */
#pragma once

// Where every view of the editor window sits and what it is built from. All
// coordinates are pixels of the 448 x 601 window, from its top-left corner.

#include "b3_settings.h"
#include "param_tag_table.h"

#include <cstdint>

namespace Korventon {

constexpr int kEditorWidth = 448;
constexpr int kEditorHeight = 601;

// Bitmap numbers.
enum Bitmap : int {
    // The enum is unscoped so that its numbers convert to the plain int of a table row, as
    // kQualityStrip does in kKnobs.
    kBackgroundNormal = 2013,
    kBackgroundBD = 2014,
    kKnobSizeStrip = 2002,
    kQualityStrip = 2017,
    kModeKnobStrip = 2012,
    kLeverStrip = 2011,
    kStopStrip = 2003,
    kSpeedStrip = 2004,
    kSyncStrip = 4300,
    kBypassStrip = 2018,
    kModeSwitchStrip = 2016,
    kPhaseStrip = 2009,
    kLedStrip = 2015,
    kLedUnderlay = 2010,
    kAboutImage = 3000,
    kLeverModeStrip = 4200,
    kSpeedModeStrip = 4201,
    kHintsStrip = 19979,
};

constexpr int kKnobFrames = 101;
constexpr int kQualityFrames = 3;
constexpr int kModeKnobFrames = 6;
constexpr int kLeverFrames = 65;
constexpr int kButtonFrames = 2;
// Frames and positions are separate counts: this switch has four frames but three positions, so
// neither can be derived from the other.
constexpr int kModeSwitchFrames = 4;
constexpr int kModeSwitchPositions = 3;
constexpr int kClickSwitchPositions = 3;
constexpr int kLabelSize = 16;
constexpr int kLedSize = 8;
// kLeds lists sixteen corners. A smaller count would not compile, while a larger one would compile
// and leave the extra LEDs at {0, 0}.
constexpr int kLedCount = kNumStatorWeights;  // one per stator
constexpr int kDisplayHeight = 11;
constexpr int kDisplayGap = 4;
constexpr int kDisplayExtraWidth = 8;

// The left edge comes first: {43, 306} lies 43 pixels from the left and 306 from the top.
struct Corner {
    int left;
    int top;
};

// One knob of the window, in creation order. A twin drives the same
// parameter as its partner and has no value display.
struct KnobRow {
    int32_t tag;
    int strip;
    Corner corner;
    double defaultValue;
    // A twin has the same corner as its partner, so both cover the same pixels. Its two display
    // fields are 0 and stand for no position.
    bool twin;
    // Measured from the window's edge, not from the knob: the first row has its knob at 43 and its
    // display at 39.
    int displayLeft;
    // May be negative: kVibratoLpfId gains 4 pixels, and its neighbour kOutWidthId gives up 4.
    int displayWidthDelta;  // added to the common display width
};

// Each twin stands two rows after its partner, because the left and right knobs of a pair are
// listed before their two twins.
constexpr KnobRow kKnobs[] = {
    {kInGainId, 2207, {43, 306}, 0.5, false, 39, 0},
    {kInWidthId, 2208, {88, 306}, 0.5, false, 84, 0},
    {kDriveId, 2202, {133, 306}, 0.5, false, 129, 0},
    {kVibratoLpfId, 2206, {201, 306}, 1.0, false, 195, 4},
    {kOutWidthId, 2208, {245, 306}, 0.5, false, 244, -4},
    {kOutGainId, 2207, {291, 306}, 0.5, false, 287, 0},
    {kHiEqId, 2206, {132, 205}, kHiEqB3, false, 129, 0},
    {kQualityId, kQualityStrip, {43, 205}, 0.0, false, 39, 0},
    {kTremoloId, 2203, {88, 205}, kTremoloB3, false, 84, 0},
    {kChorusMixId, 2207, {178, 205}, kChorusMixB3, false, 174, 0},
    {kFastLeftBaseId, 2205, {39, 56}, 0.5, false, 36, 0},
    {kFastRightDeviationId, 2208, {85, 56}, 0.5, false, 81, 0},
    {kFastLeftBaseId, 2205, {39, 56}, 0.5, true, 0, 0},
    {kFastRightDeviationId, 2202, {85, 56}, 0.5, true, 0, 0},
    {kAccelLeftBaseId, 2205, {147, 56}, 0.5, false, 144, 0},
    {kAccelRightDeviationId, 2208, {193, 56}, 0.5, false, 189, 0},
    {kAccelLeftBaseId, 2205, {147, 56}, 0.5, true, 0, 0},
    {kAccelRightDeviationId, 2202, {193, 56}, 0.5, true, 0, 0},
    {kFastRandomDepthId, 2205, {256, 56}, 0.0, false, 253, 0},
    {kFastRandomDifferenceId, 2208, {302, 56}, 0.0, false, 298, 0},
    {kFastSpreadId, 2002, {364, 56}, 0.5, false, 360, 0},
    {kSlowLeftBaseId, 2205, {39, 448}, 0.0693, false, 36, 0},
    {kSlowRightDeviationId, 2208, {85, 448}, 0.5, false, 81, 0},
    {kSlowLeftBaseId, 2205, {39, 448}, 0.0693, true, 0, 0},
    {kSlowRightDeviationId, 2202, {85, 448}, 0.0693, true, 0, 0},
    {kDecelLeftBaseId, 2205, {147, 448}, 0.5, false, 144, 0},
    {kDecelRightDeviationId, 2208, {193, 448}, 0.5, false, 189, 0},
    {kDecelLeftBaseId, 2205, {147, 448}, 0.5, true, 0, 0},
    {kDecelRightDeviationId, 2202, {193, 448}, 0.5, true, 0, 0},
    {kSlowRandomDepthId, 2205, {256, 448}, 0.0, false, 253, 0},
    {kSlowRandomDifferenceId, 2208, {302, 448}, 0.0, false, 298, 0},
    {kSlowSpreadId, 2002, {364, 448}, 0.5, false, 360, 0},
};

constexpr float kKnobWheelStep = 0.05f;
constexpr float kKnobFineWheelFactor = 0.2f;
constexpr float kKnobDragRangeFactor = 0.25f;
// Three steps add up to 0.99, so about three cross a range of 0 to 1, where kKnobWheelStep needs
// twenty.
constexpr float kQualityWheelStep = 0.33f;
constexpr float kQualityDragRangeFactor = 0.075f;

// Top-left corners of the stator LEDs: LED 0 at 12 o'clock of the ring,
// then clockwise.
constexpr Corner kLeds[kLedCount] = {
    {283, 202}, {294, 204}, {304, 211}, {310, 220}, {313, 232}, {310, 243}, {304, 253}, {294, 259},
    {283, 262}, {271, 259}, {262, 253}, {255, 243}, {253, 232}, {255, 220}, {262, 211}, {271, 204},
};

// The mode labels, in tag order.
struct LabelRow {
    int32_t tag;
    int bitmap;
    Corner corner;
};

// The bitmap numbers do not run with the rows: the V labels use 2100 to 2102 and the C labels 2103
// to 2105, in alternating rows.
constexpr LabelRow kLabels[] = {
    {kV1LabelTag, 2100, {301, 267}}, {kC1LabelTag, 2103, {256, 267}},
    {kV2LabelTag, 2101, {235, 227}}, {kC2LabelTag, 2104, {256, 189}},
    {kV3LabelTag, 2102, {301, 189}}, {kC3LabelTag, 2105, {323, 227}},
};

}  // namespace Korventon
