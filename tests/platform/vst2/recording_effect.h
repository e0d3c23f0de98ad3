/*
 * Lets a test drive an effect and its editor and then compare what arrived, in order, as strings.
 * Both classes append to a log owned by the test and raise a flag, also owned by the test, when
 * they are destroyed; they hold references, so log and flag must outlive them. Most calls are
 * turned into text by describe, which tests also use to build the expected entries. Plain queries
 * such as getParameter or canDo return fixed answers and leave no entry.
 */
#pragma once

// An effect and editor that write every operation the dispatcher calls into
// a log, and answer every text with a text longer than any host buffer.
#include "vst2/aeff_editor.h"
#include "vst2/audio_effect_x.h"

#include <cstring>
#include <string>
#include <vector>

namespace Korventon {

using CallLog = std::vector<std::string>;

// Both numbers are printed even when omitted, with six decimals: describe("setParameter", 3,
// 0.625) gives "setParameter 3.000000 0.625000". Going through double lets integers, floats and
// booleans share one format.
inline std::string describe(const char* name, double a = 0, double b = 0)
{
    return std::string(name) + " " + std::to_string(a) + " " + std::to_string(b);
}

// With its terminator this takes 109 bytes, so it overruns a 64-byte field unless the caller
// passes a larger buffer and shortens the result.
constexpr char kLongText[] =
    "A text far longer than any buffer a host hands to an effect, longer than sixty-four bytes "
    "and then some more";

// Copies without a bound; the caller's buffer must hold the whole text. The constant result lets
// the string queries below return it directly.
inline bool writeLongText(char* text)
{
    std::strcpy(text, kLongText);
    return true;
}

class RecordingEditor : public AEffEditor
{
public:
    RecordingEditor(AudioEffect* owner, CallLog& log, bool& deleted)
        : AEffEditor(owner), log_(log), deleted_(deleted)
    {}
    // The flag is the only trace of destruction, as nothing is logged here; it tells a test
    // whether and when the editor was deleted.
    ~RecordingEditor() override { deleted_ = true; }

    bool getRect(ERect** rect) override
    {
        log_.push_back("getRect");
        *rect = &rect_;
        return true;
    }
    bool open(void* parent) override
    {
        // The window handle is logged as a number, so a test can pass a small made-up value and
        // find it again.
        log_.push_back(describe("open", static_cast<double>(reinterpret_cast<VstIntPtr>(parent))));
        return true;
    }
    void close() override { log_.push_back("close editor"); }
    void idle() override { log_.push_back("idle"); }
    // Both key handlers share logKey and differ only in the name they log.
    bool onKeyDown(VstKeyCode& key) override { return logKey("keyDown", key); }
    bool onKeyUp(VstKeyCode& key) override { return logKey("keyUp", key); }
    bool onWheel(float distance) override
    {
        log_.push_back(describe("wheel", distance));
        return true;
    }
    bool setKnobMode(VstInt32 mode) override
    {
        log_.push_back(describe("knobMode", mode));
        return true;
    }

    // Positional order is top, left, bottom, right: 601 high and 448 wide. The host gets a pointer
    // to this member, so it is valid only while the editor lives.
    ERect rect_{0, 0, 601, 448};

private:
    bool logKey(const char* name, const VstKeyCode& key)
    {
        // Packs two values into the second number: virt 2 with modifier 1 gives 2001. The modifier
        // is one byte and stays below 1000, so the two can be told apart.
        log_.push_back(describe(name, key.character, key.virt * 1000 + key.modifier));
        return true;
    }

    CallLog& log_;
    bool& deleted_;
};

class RecordingEffect : public AudioEffectX
{
public:
    // Two programs and four parameters, the counts that the host services test expects in the
    // record.
    RecordingEffect(audioMasterCallback host, CallLog& log, bool& deleted)
        : AudioEffectX(host, 2, 4), log_(log), deleted_(deleted)
    {}
    ~RecordingEffect() override { deleted_ = true; }

    void open() override { log_.push_back("open"); }
    void close() override { log_.push_back("close"); }
    void suspend() override { log_.push_back("suspend"); }
    void resume() override { log_.push_back("resume"); }
    void setSampleRate(float rate) override { log_.push_back(describe("setSampleRate", rate)); }
    void setBlockSize(VstInt32 size) override { log_.push_back(describe("setBlockSize", size)); }
    void processReplacing(float** in, float** out, VstInt32 frames) override
    {
        log_.push_back(describe("processReplacing", frames));
    }
    void processDoubleReplacing(double** in, double** out, VstInt32 frames) override
    {
        log_.push_back(describe("processDoubleReplacing", frames));
    }
    // Only logs; the value is not kept, so getParameter does not reflect it.
    void setParameter(VstInt32 index, float value) override
    {
        log_.push_back(describe("setParameter", index, value));
    }
    // Depends on the index alone: index 2 gives 0.5.
    float getParameter(VstInt32 index) override { return 0.25f * static_cast<float>(index); }
    void setProgram(VstInt32 program) override { log_.push_back(describe("setProgram", program)); }
    VstInt32 getProgram() override { return 1; }
    void setProgramName(char* name) override
    {
        // A null name is replaced before joining, since building a string from a null pointer is
        // undefined.
        log_.push_back(std::string("setProgramName ") + (name ? name : "(none)"));
    }
    void getProgramName(char* name) override { std::strcpy(name, kLongText); }
    void getParameterLabel(VstInt32, char* text) override { std::strcpy(text, kLongText); }
    void getParameterName(VstInt32, char* text) override { std::strcpy(text, kLongText); }
    void getParameterDisplay(VstInt32 index, char* text) override
    {
        // Saves the first eight bytes of the buffer before the answer overwrites them, so a test
        // can see what the caller had put there. Zero bytes are kept as well, because the length
        // is explicit; the buffer must have eight readable bytes.
        shownDisplayRequest.assign(text, 8);
        std::strcpy(text, kLongText);
    }
    VstInt32 getChunk(void** data, bool isPreset) override
    {
        log_.push_back(describe("getChunk", isPreset));
        *data = chunk_;
        // Reports 5 bytes. The data stays inside the effect and the caller gets only a pointer to
        // it.
        return sizeof(chunk_);
    }
    VstInt32 setChunk(void* data, VstInt32 size, bool isPreset) override
    {
        // Logs size and preset flag and marks a missing block: 5 bytes with null data end in "
        // (none)" and return -1.
        log_.push_back(describe("setChunk", size, isPreset) + (data ? "" : " (none)"));
        return data ? 0 : -1;
    }
    VstInt32 processEvents(VstEvents* events) override
    {
        // Reads the count without a null check, so a list must be given; the events themselves are
        // not examined.
        log_.push_back(describe("processEvents", events->numEvents));
        return 1;
    }
    // Only index 2 says yes, which gives a test both answers.
    bool canParameterBeAutomated(VstInt32 index) override { return index == 2; }
    bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override
    {
        log_.push_back(describe("getProgramNameIndexed", category, index));
        std::strcpy(text, kLongText);
        return true;
    }
    // Logs the index and claims success but leaves the pin record as the caller prepared it.
    bool getInputProperties(VstInt32 index, VstPinProperties*) override
    {
        log_.push_back(describe("getInputProperties", index));
        return true;
    }
    bool getOutputProperties(VstInt32 index, VstPinProperties*) override
    {
        log_.push_back(describe("getOutputProperties", index));
        return true;
    }
    bool setSpeakerArrangement(VstSpeakerArrangement* in, VstSpeakerArrangement* out) override
    {
        // A missing arrangement is logged as -1, which differs from one that has 0 channels.
        log_.push_back(describe("setSpeakerArrangement", in ? in->numChannels : -1,
                                out ? out->numChannels : -1));
        return true;
    }
    bool setBypass(bool on) override
    {
        log_.push_back(describe("setBypass", on));
        return true;
    }
    bool getEffectName(char* text) override { return writeLongText(text); }
    bool getVendorString(char* text) override { return writeLongText(text); }
    bool getProductString(char* text) override { return writeLongText(text); }
    VstInt32 getVendorVersion() override { return 1000; }
    VstIntPtr vendorSpecific(VstInt32 index, VstIntPtr value, void*, float opt) override
    {
        // Records index and value only; the pointer and the float argument do not show up in the
        // log.
        log_.push_back(describe("vendorSpecific", index, static_cast<double>(value)));
        return 5;
    }
    // Answers 1 to exactly "yes" and -1 to other texts, so both outcomes can be requested.
    VstInt32 canDo(char* text) override { return std::strcmp(text, "yes") == 0 ? 1 : -1; }
    VstPlugCategory getPlugCategory() override { return kPlugCategEffect; }
    VstInt32 getTailSize() override { return 77; }
    bool getParameterProperties(VstInt32 index, VstParameterProperties*) override
    {
        log_.push_back(describe("getParameterProperties", index));
        return true;
    }
    bool setProcessPrecision(VstInt32 precision) override
    {
        log_.push_back(describe("setProcessPrecision", precision));
        return true;
    }
    VstInt32 startProcess() override
    {
        log_.push_back("startProcess");
        return 1;
    }
    VstInt32 stopProcess() override
    {
        log_.push_back("stopProcess");
        return 1;
    }

    // Host services, open for the tests.
    using AudioEffect::setParameterAutomated;
    using AudioEffectX::beginEdit;
    using AudioEffectX::endEdit;
    using AudioEffectX::getTimeInfo;
    using AudioEffectX::sizeWindow;

    // Holds the bytes from the latest getParameterDisplay call and is empty before the first.
    std::string shownDisplayRequest;

private:
    // References, so the effect can write to them up to and including its destructor, but they
    // must be declared before it in a test.
    CallLog& log_;
    bool& deleted_;
    unsigned char chunk_[5] = {1, 2, 3, 4, 5};
};

}  // namespace Korventon
