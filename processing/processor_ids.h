#pragma once

#include <cstdint>

namespace Korventon {

// The part of the id space the audio processor knows; the controller's
// table of ids and tags builds on it.
constexpr int kNumProcessorParams = 315;  // ids 0..314 travel to the processor
constexpr int kProcessorParamSlots = 316;  // ids 0..315 are stored
constexpr int kNumUserParams = 44;
constexpr int kFirstCalibrationParamId = 216;
constexpr int kLastCalibrationParamId = 265;
constexpr double kNoParamChange = -1.0;

// Values the processor reports back after each block.
constexpr int kTremoloEchoParamId = 237;
constexpr int kVibratoHiEqEchoParamId = 248;
constexpr int kDryShelfEchoParamId = 254;
constexpr int kVibratoDriveEchoParamId = 257;
constexpr int kChorusDriveEchoParamId = 258;
constexpr int kPhaseLockOutParamId = 266;
constexpr int kPhaseDifferenceOutParamId = 267;
constexpr int kStatorWeightsLeftOutParamId = 271;
constexpr int kStatorWeightsRightOutParamId = 287;
constexpr int kTempoOutParamId = 312;

// Every id the processor reports a value for, in ascending order.
constexpr int kNumOutputParams = 40;
constexpr int kOutputParamIds[kNumOutputParams] = {
    237, 248, 254, 257, 258, 266, 267, 271, 272, 273, 274, 275, 276, 277,
    278, 279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291,
    292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 312,
};

// The user parameters by name.
enum UserParamId : uint32_t {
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
