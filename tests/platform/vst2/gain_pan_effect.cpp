/*
 * Scales two channels by a gain and a pan, and makes the traffic between host and effect
 * observable. Both precisions run through one template, which first picks up the host's tempo and
 * then derives a factor per channel from the stored gain and pan. Incoming MIDI is counted, echoed
 * and, for one controller, turned into a parameter edit that ends in setParameter, the same
 * clamped path a restored chunk takes. Tempo and event count are readable only as display text.
 * createEffect asks for the host's version before it builds anything, and the destructor sends the
 * host a last call.
 */
#include "gain_pan_effect.h"

#include "gain_pan_editor.h"

#include "vst2/host_text.h"
#include "vst2/vst_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Korventon {

namespace {

const char* const kNames[kNumParams] = {"Gain", "PanoramaPosition", "Tempo", "Events"};
const char kChunkMagic[4] = {'K', 'T', 'g', 'c'};
// Longer than any host buffer, to show that the layer bounds it.
const char kProduct[] = "KVT Gain Pan test effect, a stand-in for the real one in the host tests";

// Bounds a value to 0..1. The argument order matters for NaN: max(0, NaN) compares 0 < NaN, which
// is false, and so yields 0.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

bool describePin(VstInt32 index, const char* direction, VstPinProperties* properties)
{
    // Two pins exist, 0 and 1, and they are labelled from one: index 1 with "In" gives "Gain Pan
    // In 2". For another index the record stays untouched.
    if (index < 0 || index > 1) return false;
    std::snprintf(properties->label, sizeof(properties->label), "Gain Pan %s %d", direction,
                  index + 1);
    properties->flags = kVstPinIsActive | kVstPinIsStereo;
    return true;
}

}  // namespace

GainPanEffect::GainPanEffect(audioMasterCallback host) : AudioEffectX(host, 1, kNumParams)
{
    // These calls fill in the record the host reads. With the editor set at the end, the flags
    // come to the 0x1231 that the record layout test adds up.
    setUniqueID(kUniqueId);
    setNumInputs(2);
    setNumOutputs(2);
    canProcessReplacing();
    canDoubleReplacing();
    programsAreChunks();
    noTail();
    setEditor(new GainPanEditor(this));
}

// The goodbye goes out while the base class still exists, since callHost needs it.
GainPanEffect::~GainPanEffect() { callHost(audioMasterVendorSpecific, kGoodbye); }

template <typename Sample>
void GainPanEffect::process(Sample** inputs, Sample** outputs, VstInt32 frames)
{
    // Runs once per block, so the tempo is refreshed even when frames is 0 and the loop does
    // nothing.
    followTempo();
    const Sample gain = static_cast<Sample>(2.0f * gain_);
    // Pan lowers only the side it moves away from. At 0.5 both factors are 1; at 0.75 the left one
    // is 2 * 0.25 = 0.5 while the right one is capped at 1. With gain_ at its default 0.5 the
    // overall gain is 1, so the default state passes the signal unchanged.
    const Sample left = gain * static_cast<Sample>(std::min(1.0f, 2.0f * (1.0f - pan_)));
    const Sample right = gain * static_cast<Sample>(std::min(1.0f, 2.0f * pan_));
    for (VstInt32 i = 0; i < frames; ++i) {
        outputs[0][i] = inputs[0][i] * left;
        outputs[1][i] = inputs[1][i] * right;
    }
}

void GainPanEffect::processReplacing(float** inputs, float** outputs, VstInt32 frames)
{
    process(inputs, outputs, frames);
}

void GainPanEffect::processDoubleReplacing(double** inputs, double** outputs, VstInt32 frames)
{
    process(inputs, outputs, frames);
}

void GainPanEffect::followTempo()
{
    const VstTimeInfo* time = getTimeInfo(kVstTempoValid);
    // The pointer may be null and the flag may be clear; in both cases the last known tempo stays,
    // which is 0 until a host supplies one.
    if (time && (time->flags & kVstTempoValid)) tempo_ = time->tempo;
}

VstInt32 GainPanEffect::processEvents(VstEvents* events)
{
    for (VstInt32 i = 0; i < events->numEvents; ++i) {
        VstEvent* event = events->events[i];
        // Null slots and events of another type are neither counted nor echoed. The type check
        // must also come before the cast below, which holds only for MIDI events.
        if (!event || event->type != kVstMidiType) continue;
        ++eventCount_;
        echo(event);
        const auto& midi = *reinterpret_cast<VstMidiEvent*>(event);
        // The mask drops the channel from the status byte, so 0xB0 and 0xB5 both match. A
        // controller value of 127 becomes 1.0, and 64 becomes about 0.504.
        if ((midiByte(midi, 0) & 0xF0) == 0xB0 && midiByte(midi, 1) == 7) {
            // The begin and end calls bracket the change so that the host sees one complete edit
            // gesture.
            beginEdit(kGain);
            setParameterAutomated(kGain, static_cast<float>(midiByte(midi, 2)) / 127.0f);
            endEdit(kGain);
        }
    }
    return 1;
}

void GainPanEffect::echo(VstEvent* event)
{
    // Wraps the event in a list of its own. The list lives on the stack and is valid only during
    // the call.
    VstEvents one{};
    one.numEvents = 1;
    one.events[0] = event;
    callHost(audioMasterProcessEvents, 0, 0, &one);
}

void GainPanEffect::setParameter(VstInt32 index, float value)
{
    // Writes to the tempo and event parameters fall through both tests and change nothing.
    if (index == kGain) gain_ = clamp01(value);
    if (index == kPan) pan_ = clamp01(value);
}

float GainPanEffect::getParameter(VstInt32 index)
{
    if (index == kGain) return gain_;
    if (index == kPan) return pan_;
    return 0.0f;
}

void GainPanEffect::getParameterName(VstInt32 index, char* text)
{
    std::strcpy(text, index >= 0 && index < kNumParams ? kNames[index] : "");
}

void GainPanEffect::getParameterDisplay(VstInt32 index, char* text)
{
    switch (index) {
    case kGain:
        // Shows the factor applied to the signal, not the stored value: 0.5 reads "1.00".
        std::sprintf(text, "%.2f", 2.0 * static_cast<double>(gain_));
        break;
    case kPan:
        // Maps 0..1 to -100..+100 with a forced sign: 0 reads "-100" and 0.75 reads "+50".
        std::sprintf(text, "%+.0f", (static_cast<double>(pan_) - 0.5) * 200.0);
        break;
    case kTempo:
        std::sprintf(text, "%.1f", tempo_);
        break;
    case kEvents:
        std::sprintf(text, "%d", eventCount_);
        break;
    default:
        text[0] = '\0';
    }
}

void GainPanEffect::getParameterLabel(VstInt32 index, char* text)
{
    std::strcpy(text, index == kTempo ? "bpm" : index == kGain ? "x" : "");
}

bool GainPanEffect::getParameterProperties(VstInt32 index, VstParameterProperties* properties)
{
    if (index < 0 || index >= kNumParams) return false;
    copyHostText(properties->label, sizeof(properties->label), kNames[index]);
    copyHostText(properties->shortLabel, sizeof(properties->shortLabel), kNames[index]);
    properties->flags = kVstParameterUsesFloatStep;
    properties->stepFloat = properties->largeStepFloat = 0.1f;
    properties->smallStepFloat = 0.01f;
    return true;
}

void GainPanEffect::setProgramName(char* name)
{
    if (name) copyHostText(programName_, sizeof(programName_), name);
}

void GainPanEffect::getProgramName(char* name) { std::strcpy(name, programName_); }

bool GainPanEffect::getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text)
{
    // There is a single program, so only index 0 has a name; the category is not looked at.
    if (index != 0) return false;
    std::strcpy(text, programName_);
    return true;
}

VstInt32 GainPanEffect::getChunk(void** data, bool isPreset)
{
    // Layout: four bytes of magic, then gain and pan as raw floats in the machine's byte order.
    // The host receives a pointer into this object, which the next getChunk overwrites and which
    // ends with the effect.
    std::memcpy(chunk_, kChunkMagic, 4);
    std::memcpy(chunk_ + 4, &gain_, 4);
    std::memcpy(chunk_ + 8, &pan_, 4);
    *data = chunk_;
    return kChunkSize;
}

VstInt32 GainPanEffect::setChunk(void* data, VstInt32 byteSize, bool isPreset)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The checks run from null to size to magic so that memcmp never reads past a short block. A
    // longer block is accepted and its tail ignored; a refusal leaves gain and pan as they were.
    if (!bytes || byteSize < kChunkSize || std::memcmp(bytes, kChunkMagic, 4) != 0) return -1;
    float gain = 0.0f, pan = 0.0f;
    std::memcpy(&gain, bytes + 4, 4);
    std::memcpy(&pan, bytes + 8, 4);
    // Going through setParameter clamps stored values that lie outside 0..1.
    setParameter(kGain, gain);
    setParameter(kPan, pan);
    return 0;
}

bool GainPanEffect::getEffectName(char* name)
{
    std::strcpy(name, "KVT Gain Pan");
    return true;
}

bool GainPanEffect::getVendorString(char* text)
{
    std::strcpy(text, "Korventon Tests");
    return true;
}

bool GainPanEffect::getProductString(char* text)
{
    std::strcpy(text, kProduct);
    return true;
}

VstInt32 GainPanEffect::canDo(char* text)
{
    static const char* const kYes[] = {"receiveVstEvents", "receiveVstMidiEvent",
                                       "receiveVstTimeInfo", "sendVstMidiEvent"};
    for (const char* yes : kYes)
        if (std::strcmp(text, yes) == 0) return 1;
    // An unlisted question gets a definite no, -1, rather than 0, which in this interface means
    // "don't know".
    return -1;
}

bool GainPanEffect::getInputProperties(VstInt32 index, VstPinProperties* properties)
{
    return describePin(index, "In", properties);
}

bool GainPanEffect::getOutputProperties(VstInt32 index, VstPinProperties* properties)
{
    return describePin(index, "Out", properties);
}

bool GainPanEffect::setSpeakerArrangement(VstSpeakerArrangement* input,
                                          VstSpeakerArrangement* output)
{
    // Accepts stereo in and out and nothing else; a null arrangement is a refusal.
    return input && output && input->numChannels == 2 && output->numChannels == 2;
}

AEffect* createEffect(audioMasterCallback host)
{
    // A null host also reports version 0, so it ends here before an effect is constructed.
    if (hostVstVersion(host) == 0) return nullptr;
    return (new GainPanEffect(host))->getAeffect();
}

}  // namespace Korventon
