#pragma once

// The one number space of parameter ids and control tags.

#include "processor_ids.h"

#include "pluginterfaces/vst/vsttypes.h"

namespace Korventon {

using Steinberg::Vst::ParamID;

// 0..43: the user parameters, also the VST 2 parameter indices and the slots
// of a preset record.
// 44..87: the MIDI controller assigned to user parameter id - 44.
constexpr ParamID kFirstMidiAssignParamId = 44;
// 88..215: one MIDI controller parameter per controller number id - 88.
constexpr ParamID kFirstMidiCCParamId = 88;
constexpr ParamID kNumMidiCCParams = 128;
// 216..265: calibration values only the processor knows.
// Values the processor reports back after each block.
constexpr ParamID kStatorLedsTag = 270;
// 303..308: the editor's mode labels V1 .. C3.
constexpr ParamID kFirstModeLabelTag = 303;
// Controller-internal: a new value becomes the Stop value of every preset.
constexpr ParamID kStopAllParamId = 310;
// 1.0 while the controller applies a preset or a state.
constexpr ParamID kPresetApplyingParamId = 311;
// Host tempo in beats per minute, not normalized.
constexpr ParamID kAboutBoxTag = 313;
constexpr ParamID kHintsButtonTag = 314;
// Only ids below this travel to the processor.
// 315..337: the preset and MIDI bar; 327 also holds the MIDI receive channel.
constexpr ParamID kFirstPresetBarTag = 315;
constexpr ParamID kMidiChannelParamId = 327;
constexpr ParamID kLastPresetBarTag = 337;
constexpr ParamID kHintLineTag = 338;

// The controller's one unit below the root unit.
constexpr Steinberg::int32 kControllerUnitId = 1;

}  // namespace Korventon
