#pragma once

// Where the controller keeps its defaults, memories and remembered paths.

#ifndef KVT_PREFERENCES_DOMAIN
#define KVT_PREFERENCES_DOMAIN "com.korventon.lumivar"
#endif

namespace Korventon {

// The plug-in's reverse-domain identifier, set at build time.
constexpr const char* kPreferencesDomain = KVT_PREFERENCES_DOMAIN;

// Images.
constexpr const char* kDefaultBankKey = "DefaultBank";
constexpr const char* kDefaultPresetKey = "DefaultPreset";
constexpr const char* kDefaultMidiKey = "DefaultMidi";
constexpr const char* kMemoAKey = "MemoAPreset";
constexpr const char* kMemoBKey = "MemoBPreset";
// Strings.
constexpr const char* kCurrDirKey = "CurrDir";
constexpr const char* kCurrBankKey = "CurrBank";
constexpr const char* kCurrPresetKey = "CurrPreset";
constexpr const char* kCurrMidiKey = "CurrMidi";

}  // namespace Korventon
