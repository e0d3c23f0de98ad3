#pragma once

// The one number space of parameter ids and control tags.

#include "pluginterfaces/vst/vsttypes.h"

namespace Korventon {

using Steinberg::Vst::ParamID;

// 0..43: the user parameters, also the VST 2 parameter indices and the slots
// of a preset record.
constexpr ParamID kNumUserParams = 44;
// 44..87: the MIDI controller assigned to user parameter id - 44.
constexpr ParamID kFirstMidiAssignParamId = 44;
// 88..215: one MIDI controller parameter per controller number id - 88.
constexpr ParamID kFirstMidiCCParamId = 88;
constexpr ParamID kNumMidiCCParams = 128;
// 216..265: calibration values only the processor knows.
constexpr ParamID kFirstCalibrationParamId = 216;
constexpr ParamID kLastCalibrationParamId = 265;
// Values the processor reports back after each block.
constexpr ParamID kPhaseLockOutParamId = 266;
constexpr ParamID kPhaseDifferenceOutParamId = 267;
constexpr ParamID kStatorLedsTag = 270;
constexpr ParamID kStatorWeightsLeftOutParamId = 271;
constexpr ParamID kStatorWeightsRightOutParamId = 287;
// 303..308: the editor's mode labels V1 .. C3.
constexpr ParamID kFirstModeLabelTag = 303;
// Controller-internal: a new value becomes the Stop value of every preset.
constexpr ParamID kStopAllParamId = 310;
// 1.0 while the controller applies a preset or a state.
constexpr ParamID kPresetApplyingParamId = 311;
// Host tempo in beats per minute, not normalized.
constexpr ParamID kTempoOutParamId = 312;
constexpr ParamID kAboutBoxTag = 313;
constexpr ParamID kHintsButtonTag = 314;
// Only ids below this travel to the processor.
constexpr ParamID kNumProcessorParams = 315;
// 315..337: the preset and MIDI bar; 327 also holds the MIDI receive channel.
constexpr ParamID kFirstPresetBarTag = 315;
constexpr ParamID kMidiChannelParamId = 327;
constexpr ParamID kLastPresetBarTag = 337;
constexpr ParamID kHintLineTag = 338;

// The controller's one unit below the root unit.
constexpr Steinberg::int32 kControllerUnitId = 1;

// The user parameters by name.
enum UserParamId : ParamID {
    kBypassId = 0,
    kSyncId = 1,
    kLinkModeId = 2,
    kQualityId = 4,
    kTremoloId = 5,
    kHiEqId = 6,
    kChorusMixId = 7,
    kVibratoModeId = 8,
    kLeverId = 9,
    kSpeedButtonId = 10,
    kStopId = 11,
    kInGainId = 12,
    kInWidthId = 13,
    kDriveId = 14,
    kVibratoLpfId = 16,
    kOutWidthId = 17,
    kOutGainId = 18,
    kFastLeftBaseId = 20,
    kFastRightDeviationId = 21,
    kFastRandomDepthId = 22,
    kFastRandomDifferenceId = 23,
    kFastSpreadId = 25,
    kAccelLeftBaseId = 26,
    kAccelRightDeviationId = 27,
    kDecelLeftBaseId = 28,
    kDecelRightDeviationId = 29,
    kSlowLeftBaseId = 30,
    kSlowRightDeviationId = 31,
    kSlowRandomDepthId = 32,
    kSlowRandomDifferenceId = 33,
    kSlowSpreadId = 35,
    kLeverModeId = 36,
    kSpeedModeId = 37,
};

}  // namespace Korventon
