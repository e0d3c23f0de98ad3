#pragma once

#include <cstdint>

namespace Korventon {
namespace EditorTag {

// Parameters the editor treats one by one.
enum : uint32_t {
    kBypass = 0,
    kSync = 1,
    kMode = 2,
    kQuality = 4,
    kTremolo = 5,
    kHiEQ = 6,
    kCMix = 7,
    kScannerMode = 8,
    kLever = 9,
    kSpeed = 10,
    kStop = 11,
    kLeverMode = 36,
    kSpeedMode = 37,
    kUserParameterCount = 44,
};

// Values the processor reports, and the views without a parameter.
enum : uint32_t {
    kPhase = 267,
    kStatorLeds = 270,
    kStatorLeftFirst = 271,
    kStatorRightFirst = 287,
    kStatorRightLast = 302,
    kFirstModeLabel = 303,
    kLastModeLabel = 308,
    kAbout = 313,
    kHintsSwitch = 314,
    kHintLine = 338,
    kLastHintTag = 339,
    kNoView = 340,
};

}  // namespace EditorTag
}  // namespace Korventon
