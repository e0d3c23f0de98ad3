/*
 * Runs one effect from its creation to its closing, with nearly every request passing through
 * dispatch() to the effect's own dispatcher. Names, displays and labels share text(), which checks
 * what the effect wrote and counts overruns for the life of the instance. Audio needs an order:
 * start() must have returned true for a precision before the process() overload of that precision
 * is called, because process() calls the record's pointer without testing it. running_ records
 * whether the effect is switched on, so that stop() sends its opcodes only after a start().
 */
#include "plugin_instance.h"

#include "vst2/opcodes.h"

#include <algorithm>
#include <cstring>

namespace Korventon {

namespace {

// Size of the buffer behind each text answer. Bytes past the granted capacity hold kGuardByte, and
// a changed one shows that the effect wrote too far.
constexpr size_t kGuardedSize = 512;
constexpr unsigned char kGuardByte = 0xA5;

}  // namespace

std::unique_ptr<PluginInstance> PluginInstance::create(const PluginLibrary& library, Host& host,
                                                       std::string& error)
{
    AEffect* effect = nullptr;
    {
        // The binding covers just the entry call, during which there is no effect yet to attach to
        // the host.
        HostBinding binding(host);
        effect = library.entry()(Host::callback);
    }
    if (!effect) {
        error = "the entry " + library.entryName() + " returned no effect";
        return nullptr;
    }
    // Checked before the first dispatch. A rejected record never gets an instance, so it is sent
    // neither effOpen nor effClose.
    if (effect->magic != kEffectMagic || !effect->dispatcher) {
        error = "the entry returned no VST 2 effect record";
        return nullptr;
    }
    // Attached before effOpen, so that the host already has the effect if it calls back while
    // opening.
    host.attach(effect);
    std::unique_ptr<PluginInstance> instance(new PluginInstance(effect));
    instance->dispatch(effOpen);
    return instance;
}

PluginInstance::~PluginInstance()
{
    stop();
    dispatch(effClose);
}

VstIntPtr PluginInstance::dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                   float opt)
{
    return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

std::string PluginInstance::text(VstInt32 opcode, VstInt32 index, size_t capacity, VstIntPtr value)
{
    unsigned char buffer[kGuardedSize];
    std::memset(buffer, kGuardByte, sizeof(buffer));
    // An effect that ignores the opcode thus yields an empty string instead of guard bytes.
    buffer[0] = '\0';
    capacity = std::min(capacity, kGuardedSize);
    dispatch(opcode, index, value, buffer);
    const auto* end = std::find(buffer, buffer + capacity, '\0');
    const bool terminated = end != buffer + capacity;
    const bool guardKept = std::all_of(buffer + capacity, buffer + kGuardedSize,
                                       [](unsigned char b) { return b == kGuardByte; });
    // Either sign counts, but once per call. With capacity 8, "Resonance" and its zero take 10
    // bytes: no terminator is found in the first 8, two guard bytes are overwritten, the count
    // rises by one and "Resonanc" is returned.
    if (!terminated || !guardKept) ++textOverflows_;
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(end - buffer));
}

std::string PluginInstance::effectName() { return text(effGetEffectName, 0, kVstMaxEffectNameLen); }

std::string PluginInstance::vendorString()
{
    return text(effGetVendorString, 0, kVstMaxVendorStrLen);
}

std::string PluginInstance::productString()
{
    return text(effGetProductString, 0, kVstMaxProductStrLen);
}

VstInt32 PluginInstance::vendorVersion()
{
    return static_cast<VstInt32>(dispatch(effGetVendorVersion));
}

// Reads the id as four characters, highest byte first, with a dot for each byte outside printable
// ASCII: 0x41620043 gives "Ab.C".
std::string PluginInstance::uniqueIdText() const
{
    const auto id = static_cast<uint32_t>(effect_->uniqueID);
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<char>((id >> shift) & 0xFF);
        text += (c >= 0x20 && c < 0x7F) ? c : '.';
    }
    return text;
}

VstInt32 PluginInstance::canDo(const char* capability)
{
    return static_cast<VstInt32>(dispatch(effCanDo, 0, 0, const_cast<char*>(capability)));
}

std::string PluginInstance::parameterName(VstInt32 index)
{
    return text(effGetParamName, index, kVstMaxParamStrLen);
}

std::string PluginInstance::parameterDisplay(VstInt32 index)
{
    return text(effGetParamDisplay, index, kVstMaxParamStrLen);
}

std::string PluginInstance::parameterLabel(VstInt32 index)
{
    return text(effGetParamLabel, index, kVstMaxParamStrLen);
}

float PluginInstance::parameter(VstInt32 index)
{
    return effect_->getParameter ? effect_->getParameter(effect_, index) : 0.0f;
}

void PluginInstance::setParameter(VstInt32 index, float value)
{
    if (effect_->setParameter) effect_->setParameter(effect_, index, value);
}

std::vector<unsigned char> PluginInstance::chunk(bool preset)
{
    void* data = nullptr;
    // The effect sets data to memory of its own, so the bytes are copied out before returning.
    // Index 1 asks for the current preset, 0 for the whole bank. A null pointer or a size of zero
    // or less gives an empty vector.
    const VstIntPtr size = dispatch(effGetChunk, preset ? 1 : 0, 0, &data);
    if (!data || size <= 0) return {};
    const auto* bytes = static_cast<const unsigned char*>(data);
    return std::vector<unsigned char>(bytes, bytes + size);
}

VstIntPtr PluginInstance::setChunk(const std::vector<unsigned char>& bytes, bool preset)
{
    // The dispatcher takes a non-const pointer; the copy keeps the caller's bytes out of the
    // effect's reach and lasts only for this call.
    std::vector<unsigned char> copy(bytes);
    return dispatch(effSetChunk, preset ? 1 : 0, static_cast<VstIntPtr>(copy.size()),
                    copy.empty() ? nullptr : copy.data());
}

bool PluginInstance::canProcessDouble() const
{
    return (effect_->flags & effFlagsCanDoubleReplacing) && effect_->processDoubleReplacing;
}

bool PluginInstance::start(double sampleRate, VstInt32 blockSize, bool doublePrecision)
{
    // An unsupported precision is refused before stop(), so an effect already running carries on
    // with its old settings.
    if (doublePrecision && !canProcessDouble()) return false;
    if (!doublePrecision && !effect_->processReplacing) return false;
    // Rate, block size and precision are sent while the effect is switched off, so a restart has
    // to stop it first.
    stop();
    dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(sampleRate));
    dispatch(effSetBlockSize, 0, blockSize);
    dispatch(effSetProcessPrecision, 0,
             doublePrecision ? kVstProcessPrecision64 : kVstProcessPrecision32);
    dispatch(effMainsChanged, 0, 1);
    dispatch(effStartProcess);
    running_ = true;
    return true;
}

void PluginInstance::stop()
{
    // Lets start() and the destructor call this in any state. The two opcodes below undo those of
    // start() in reverse order.
    if (!running_) return;
    dispatch(effStopProcess);
    dispatch(effMainsChanged, 0, 0);
    running_ = false;
}

void PluginInstance::sendEvents(VstEvents* events) { dispatch(effProcessEvents, 0, 0, events); }

void PluginInstance::process(float** inputs, float** outputs, VstInt32 frames)
{
    effect_->processReplacing(effect_, inputs, outputs, frames);
}

void PluginInstance::process(double** inputs, double** outputs, VstInt32 frames)
{
    effect_->processDoubleReplacing(effect_, inputs, outputs, frames);
}

}  // namespace Korventon
