/*
 * Answers the calls an effect makes back to its host and keeps a log of them. The static callback
 * finds the Host through resvd1 in the effect record, or through the thread's current HostBinding
 * while that field is still zero. The answers come from the tempo, rate, block size and position
 * last set. Since attach() stores the Host's address in the record, the Host must live as long as
 * the effect can call back.
 */
#include "host.h"

#include "vst2/events.h"
#include "vst2/host_text.h"
#include "vst2/opcodes.h"

#include <cstring>

namespace Korventon {

namespace {

// Each thread has its own pointer. A call from another thread, with no attached record, finds null
// here and is answered with 0.
thread_local Host* bindingHost = nullptr;

Host* hostOf(AEffect* effect)
{
    if (effect && effect->resvd1) return reinterpret_cast<Host*>(effect->resvd1);
    return bindingHost;
}

// The comparison is exact, including case, and a null text counts as not supported.
bool hostCanDo(const char* text)
{
    static const char* const kYes[] = {"sendVstEvents",    "sendVstMidiEvent",    "sendVstTimeInfo",
                                       "receiveVstEvents", "receiveVstMidiEvent", "sizeWindow"};
    if (!text) return false;
    for (const char* yes : kYes)
        if (std::strcmp(text, yes) == 0) return true;
    return false;
}

}  // namespace

Host::Host(double tempo) : tempo_(tempo) {}

VstIntPtr Host::callback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                         void* ptr, float opt)
{
    // The version is answered before a host is looked up, so it works with no host bound, and it
    // does not appear in the log.
    if (opcode == audioMasterVersion) return kVstVersion;
    Host* host = hostOf(effect);
    return host ? host->answer(opcode, index, value, ptr, opt) : 0;
}

void Host::attach(AEffect* effect) { effect->resvd1 = reinterpret_cast<VstIntPtr>(this); }

VstIntPtr Host::answer(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    // Logged before the switch, so opcodes that fall to the default are recorded too. The log
    // grows until clearLog().
    calls_.push_back({opcode, index, value, opt});
    switch (opcode) {
    case audioMasterGetTime:
        return reinterpret_cast<VstIntPtr>(timeInfo());
    case audioMasterProcessEvents:
        recordEvents(ptr);
        return 1;
    case audioMasterBeginEdit:
    case audioMasterEndEdit:
    case audioMasterSizeWindow:
    case audioMasterIOChanged:
    case audioMasterUpdateDisplay:
        return 1;
    case audioMasterGetSampleRate:
        return static_cast<VstIntPtr>(sampleRate_);
    case audioMasterGetBlockSize:
        return blockSize_;
    case audioMasterCanDo:
        return hostCanDo(static_cast<const char*>(ptr)) ? 1 : 0;
    case audioMasterGetVendorString:
        copyHostText(static_cast<char*>(ptr), kVstMaxVendorStrLen, "KVT");
        return ptr ? 1 : 0;
    case audioMasterGetProductString:
        copyHostText(static_cast<char*>(ptr), kVstMaxProductStrLen, "kvt-host");
        return ptr ? 1 : 0;
    case audioMasterGetVendorVersion:
        return 1;
    default:
        return 0;
    }
}

VstTimeInfo* Host::timeInfo()
{
    time_ = VstTimeInfo{};
    time_.samplePos = static_cast<double>(position_);
    time_.sampleRate = sampleRate_;
    time_.tempo = tempo_;
    time_.ppqPos = time_.samplePos / sampleRate_ * tempo_ / 60.0;
    time_.barStartPos = static_cast<double>(static_cast<long>(time_.ppqPos / 4.0)) * 4.0;
    time_.timeSigNumerator = 4;
    time_.timeSigDenominator = 4;
    time_.flags =
        kVstTransportPlaying | kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstTimeSigValid;
    return &time_;
}

// Keeps MIDI events and skips null entries and other types. The effect counts frames from the
// start of the block, so position_ is added: offset 10 in the block at 1024 is stored as 1034.
void Host::recordEvents(const void* events)
{
    const auto* list = static_cast<const VstEvents*>(events);
    if (!list) return;
    for (VstInt32 i = 0; i < list->numEvents; ++i) {
        const VstEvent* event = list->events[i];
        if (!event || event->type != kVstMidiType) continue;
        const auto* midi = reinterpret_cast<const VstMidiEvent*>(event);
        midi_.push_back({position_ + midi->deltaFrames,
                         {static_cast<unsigned char>(midiByte(*midi, 0)),
                          static_cast<unsigned char>(midiByte(*midi, 1)),
                          static_cast<unsigned char>(midiByte(*midi, 2))}});
    }
}

std::vector<HostCall> Host::callsOf(VstInt32 opcode) const
{
    std::vector<HostCall> found;
    for (const HostCall& call : calls_)
        if (call.opcode == opcode) found.push_back(call);
    return found;
}

void Host::clearLog()
{
    calls_.clear();
    midi_.clear();
}

// Remembering the previous host lets bindings nest. They have to end in reverse order and on the
// thread that made them.
HostBinding::HostBinding(Host& host) : previous_(bindingHost) { bindingHost = &host; }

HostBinding::~HostBinding() { bindingHost = previous_; }

}  // namespace Korventon
