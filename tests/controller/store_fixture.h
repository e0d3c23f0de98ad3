#pragma once

// A started controller whose preferences and files live in a temporary
// folder, and helpers to look at what it holds.
#include "recording_controller.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Korventon {

// A folder of its own, removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kvt-store-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern + "/" : std::string();
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with its trailing '/'.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

inline std::vector<uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline Steinberg::IPtr<RecordingController> storeController(const TempFolder& preferences)
{
    Steinberg::IPtr<RecordingController> controller(new RecordingController, false);
    controller->setPreferencesRoot(preferences.path());
    controller->initialize(nullptr);
    controller->calls.clear();
    return controller;
}

// What a controller holds that the images carry.
struct StoreState {
    std::vector<uint8_t> rows;
    Steinberg::int64 current;
    std::vector<Steinberg::int64> ccOfParam;
    Steinberg::int64 channel;

    bool operator==(const StoreState& o) const
    {
        return rows == o.rows && current == o.current && ccOfParam == o.ccOfParam &&
               channel == o.channel;
    }
};

inline StoreState stateOf(RecordingController& c)
{
    StoreState s;
    const auto* bank = reinterpret_cast<const uint8_t*>(c.presetBank()->presets);
    s.rows.assign(bank, bank + sizeof c.presetBank()->presets);
    s.current = c.getPresetNo();
    for (int p = 0; p < 44; ++p) s.ccOfParam.push_back(c.getMidiCC(p));
    s.channel = c.midiMap()->midiChannel;
    return s;
}

// Some names, values and MIDI assignments unlike the factory's.
inline void editStore(RecordingController& c)
{
    c.setPresetNo(3);
    c.setPresetName("Edited three");
    c.setParamNormalized(Korventon::kTremoloId, 0.25);
    c.setParamNormalized(Korventon::kDriveId, 0.75);
    c.attachMidi(Korventon::kDriveId, 20);
    c.attachMidi(Korventon::kTremoloId, 7);
    c.setParamNormalized(Korventon::kMidiChannelParamId, Korventon::channelToNormalized(5));
    c.calls.clear();
}

// Whether the controller raised the preset-applying flag at all.
inline bool raisedApplyingFlag(const RecordingController& c)
{
    for (const Call& call : c.calls) {
        if (call.tag == Korventon::kPresetApplyingParamId && call.value == 1.0) return true;
    }
    return false;
}

}  // namespace Korventon
