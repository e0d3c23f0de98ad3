#pragma once

// ParamTagTable: the one number space of everything that carries a value between the parts
// of the plug-in: the user parameters, their MIDI assignments, the processor's calibration
// and reported values, the controller's own flags and the tags of the editor's controls.
// A value travelling with an id is normalized to 0..1 unless its line says otherwise.

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Korventon {

// An id as the plug-in's interfaces carry it.
using ParamID = uint32_t;

enum ParamTag : int32_t {
    // 0..43: the user parameters, also the VST 2 parameter indices and the slots of a preset
    // record. 3, 15, 19, 24, 34 and 38..43 are reserved: untitled, they act on nothing.
    kBypassId = 0,
    kSyncId = 1,      // the speed and inertia pairs follow the host's tempo
    kLinkModeId = 2,  // the pairs as left/right, linked, or base/deviation
    kQualityId = 4,   // the scanner line: B3, High Resolution or SMOOTH
    kTremoloId = 5,
    kHiEqId = 6,  // the high-frequency shelves of scanner and dry path
    kChorusMixId = 7,
    kVibratoModeId = 8,   // V1, C1, V2, C2, V3, C3
    kLeverId = 9,         // SLOW .. FAST
    kSpeedButtonId = 10,  // the Speed button, which moves the Lever
    kStopId = 11,
    kInGainId = 12,
    kInWidthId = 13,
    kDriveId = 14,
    kVibratoLpfId = 16,  // the low-pass after the scanner
    kOutWidthId = 17,
    kOutGainId = 18,
    kFastLeftBaseId = 20,          // FAST speed: the left one, or the base of both
    kFastRightDeviationId = 21,    // FAST speed: the right one, or the deviation
    kFastRandomDepthId = 22,       // random speed modulation at FAST
    kFastRandomDifferenceId = 23,  // how far it differs between the channels
    kFastSpreadId = 25,            // phase offset between the channels at FAST
    kAccelLeftBaseId = 26,         // acceleration time, paired as the speeds
    kAccelRightDeviationId = 27,
    kDecelLeftBaseId = 28,  // deceleration time, paired as the speeds
    kDecelRightDeviationId = 29,
    kSlowLeftBaseId = 30,  // the SLOW counterparts of 20 .. 25
    kSlowRightDeviationId = 31,
    kSlowRandomDepthId = 32,
    kSlowRandomDifferenceId = 33,
    kSlowSpreadId = 35,
    kLeverModeId = 36,  // continuous, two or three positions
    kSpeedModeId = 37,  // how the Speed button moves the Lever

    // 44..87: the MIDI controller assigned to user parameter id - 44, as (cc + 0.5) / 129.
    kFirstMidiAssignParamId = 44,
    // 88..215: one MIDI controller parameter per controller number id - 88.
    kFirstMidiCCParamId = 88,

    // 216..265: calibration values only the processor knows. The ids not named here are
    // stored and act on nothing.
    kVibratoCellCutoffParamId = 217,  // 217..219, one per cell section
    kVibratoCellMixParamId = 223,     // 223..225
    kChorusCellCutoffParamId = 227,   // 227..229
    kChorusCellMixParamId = 233,      // 233..235
    kTremoloEchoParamId = 237,        // tremolo amount; Tremolo's value, reported back
    kTremoloShapeParamId = 238,
    kVibratoOutputLpFreqParamId = 242,
    kVibratoOutputLpQParamId = 243,
    kChorusOutputLpFreqParamId = 244,
    kChorusOutputLpQParamId = 245,
    kVibratoHiEqFreqParamId = 246,
    kVibratoHiEqQParamId = 247,
    kVibratoHiEqEchoParamId = 248,  // vibrato shelf gain, set from HiEQ, reported back
    kChorusHiEqFreqParamId = 249,
    kChorusHiEqQParamId = 250,
    kChorusHiEqGainParamId = 251,
    kDryShelfFreqParamId = 252,
    kDryShelfQParamId = 253,
    kDryShelfEchoParamId = 254,  // dry shelf gain, set from HiEQ, reported back
    kVibratoWetLevelParamId = 255,
    kChorusLevelParamId = 256,
    kVibratoDriveEchoParamId = 257,  // set from Drive, reported back
    kChorusDriveEchoParamId = 258,   // set from Drive, reported back
    kSlowLockEnableParamId = 262,    // left/right phase lock allowed at SLOW
    kFastLockEnableParamId = 263,    // ... and at FAST
    kLockTimeParamId = 264,
    kRestBrakeParamId = 265,

    // Values the processor reports back after each block. 268 and 269 are assigned to nothing.
    kPhaseLockOutParamId = 266,
    kPhaseDifferenceOutParamId = 267,     // 1 - L/R phase distance; also the phase indicator
    kStatorLedsTag = 270,                 // the ring of stator LEDs
    kStatorWeightsLeftOutParamId = 271,   // 271..286, one per stator
    kStatorWeightsRightOutParamId = 287,  // 287..302

    // The editor's mode labels, in tag order; a click selects that VCmode.
    kV1LabelTag = 303,
    kC1LabelTag = 304,
    kV2LabelTag = 305,
    kC2LabelTag = 306,
    kV3LabelTag = 307,
    kC3LabelTag = 308,

    // 309 is reserved: nothing sends it.
    kStopAllParamId = 310,         // controller-internal: a new value is every preset's Stop
    kPresetApplyingParamId = 311,  // 1.0 while the controller applies a preset or a state
    kTempoOutParamId = 312,        // host tempo in beats per minute, not normalized
    kAboutBoxTag = 313,
    kHintsButtonTag = 314,

    // 315..337: the preset and MIDI bar.
    kNameFieldTag = 315,
    kPresetArrowsTag = 316,
    kLoadBankTag = 317,  // also sent whenever the bank changed, so that every bar refreshes
    kSaveBankTag = 318,
    kLoadPresetTag = 319,
    kSavePresetTag = 320,
    kCCDisplayTag = 321,
    kLearnTag = 322,
    kLoadMidiTag = 323,
    kSaveMidiTag = 324,
    kDefaultMidiTag = 325,
    kForgetTag = 326,
    // The MIDI receive channel as (channel + 0.5) / 18, stored by the controller; the tag of
    // the channel display and its arrows.
    kMidiChannelParamId = 327,
    kSpareBarTag = 328,   // no control carries it
    kMidiResetTag = 329,  // resets the MIDI map; no control carries it
    kPresetMenuTag = 330,
    kDefaultBankTag = 331,
    kDefaultPresetTag = 332,
    kStoreATag = 333,
    kStoreBTag = 334,
    kRecallATag = 335,
    kRecallBTag = 336,
    kManualTag = 337,

    kHintLineTag = 338,
    kLastHintedTag = 339,  // the highest tag the editor asks a hint for
    kNoViewTag = 340,      // the editor's mark for no view under the mouse
};

// Counts and bounds of the ranges above.
constexpr int kNumUserParams = 44;
constexpr int kNumMidiCCParams = 128;
constexpr int kFirstCalibrationParamId = 216;
constexpr int kLastCalibrationParamId = kRestBrakeParamId;
constexpr int kNumStatorWeights = 16;  // per channel
// Only ids below the bar's travel to the processor, which stores one more.
constexpr int kNumProcessorParams = kNameFieldTag;
constexpr int kProcessorParamSlots = kNumProcessorParams + 1;

static_assert(kFirstMidiCCParamId == kFirstMidiAssignParamId + kNumUserParams);
static_assert(kFirstCalibrationParamId == kFirstMidiCCParamId + kNumMidiCCParams);
static_assert(kStatorWeightsRightOutParamId == kStatorWeightsLeftOutParamId + kNumStatorWeights);
static_assert(kV1LabelTag == kStatorWeightsRightOutParamId + kNumStatorWeights);

// What the processor answers for an id it does not report.
constexpr double kNoParamChange = -1.0;

// Every id the processor reports a value for, in ascending order: the five calibration echoes,
// lock and phase difference, both channels' stator weights and the tempo.
constexpr int kNumOutputParams = 5 + 2 + 2 * kNumStatorWeights + 1;
constexpr std::array<int, kNumOutputParams> kOutputParamIds = [] {
    std::array<int, kNumOutputParams> ids{};
    int n = 0;
    for (int id : {kTremoloEchoParamId, kVibratoHiEqEchoParamId, kDryShelfEchoParamId,
                   kVibratoDriveEchoParamId, kChorusDriveEchoParamId, kPhaseLockOutParamId,
                   kPhaseDifferenceOutParamId})
        ids[n++] = id;
    for (int k = 0; k < 2 * kNumStatorWeights; ++k) ids[n++] = kStatorWeightsLeftOutParamId + k;
    ids[n++] = kTempoOutParamId;
    return ids;
}();

}  // namespace Korventon
