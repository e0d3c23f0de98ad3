#pragma once

// One effect created through its entry and talked to only through its record,
// as a DAW does. Text answers are read from guarded buffers: a write past
// the size the interface grants is counted as an overflow.
#include "host.h"
#include "plugin_library.h"

#include "vst2/aeffect.h"
#include "vst2/events.h"

#include <memory>
#include <string>
#include <vector>

namespace Korventon {

class PluginInstance
{
public:
    // Calls the entry with the host's callback, checks the record and opens
    // the effect. None, with the reason in error, when that fails.
    static std::unique_ptr<PluginInstance> create(const PluginLibrary& library, Host& host,
                                                  std::string& error);
    // Stops a running effect, then closes it (the effect deletes itself).
    ~PluginInstance();
    PluginInstance(const PluginInstance&) = delete;
    PluginInstance& operator=(const PluginInstance&) = delete;

    AEffect& record() { return *effect_; }
    VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                       void* ptr = nullptr, float opt = 0.0f);
    // The text an opcode writes into a buffer of capacity bytes.
    std::string text(VstInt32 opcode, VstInt32 index, size_t capacity, VstIntPtr value = 0);
    int textOverflows() const { return textOverflows_; }

    std::string effectName();
    std::string vendorString();
    std::string productString();
    VstInt32 vendorVersion();
    std::string uniqueIdText() const;
    VstInt32 canDo(const char* capability);

    std::string parameterName(VstInt32 index);
    std::string parameterDisplay(VstInt32 index);
    std::string parameterLabel(VstInt32 index);
    float parameter(VstInt32 index);
    void setParameter(VstInt32 index, float value);

    std::vector<unsigned char> chunk(bool preset = false);
    VstIntPtr setChunk(const std::vector<unsigned char>& bytes, bool preset = false);

    bool canProcessDouble() const;
    // Sample rate, block size and precision, then switches the effect on.
    bool start(double sampleRate, VstInt32 blockSize, bool doublePrecision);
    void stop();
    void sendEvents(VstEvents* events);
    void process(float** inputs, float** outputs, VstInt32 frames);
    void process(double** inputs, double** outputs, VstInt32 frames);

private:
    explicit PluginInstance(AEffect* effect) : effect_(effect) {}

    AEffect* effect_;
    bool running_ = false;
    int textOverflows_ = 0;
};

}  // namespace Korventon
