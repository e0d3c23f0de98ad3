// The built plug-in loaded from its shared object through the project's
// host, as a DAW loads it.
#include "block_renderer.h"
#include "image_writer.h"
#include "loaded_effect.h"
#include "lumivar_files.h"
#include "vst2/opcodes.h"
#include "vst2/speakers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using Korventon::LoadedEffect;

TEST(Loaded, AHostSeesTheIdentityParametersAndTexts)
{
    // The fixture opens the library, creates the effect with its own host, and closes it at the
    // end of the test.
    LoadedEffect p(PLUGIN_PATH);
    ASSERT_TRUE(p.effect);
    EXPECT_EQ(p.effect->effectName(), "KVT Lumivar");
    EXPECT_EQ(p.effect->productString(), "KVT Lumivar");
    EXPECT_EQ(p.effect->vendorVersion(), 1000);
    EXPECT_EQ(p.effect->uniqueIdText(), "KLmv");
    EXPECT_EQ(p.effect->record().numParams, 44);
    EXPECT_EQ(p.effect->record().numPrograms, 1);
    // The answer to canDo is 1 for yes and -1 for a firm no.
    EXPECT_EQ(p.effect->canDo("receiveVstTimeInfo"), 1);
    EXPECT_EQ(p.effect->canDo("sendVstMidiEvent"), -1);
    EXPECT_EQ(p.effect->canDo("receiveVstEvents"), 1);
    EXPECT_EQ(p.effect->parameterName(0), "Bypass");
    EXPECT_EQ(p.effect->parameterDisplay(0), "Off");
    p.effect->setParameter(0, 1.0f);
    EXPECT_EQ(p.effect->parameter(0), 1.0f);
    // The results are not compared here. The calls make the effect write each of its texts, and
    // the LoadedEffect destructor then expects that none of them overran its buffer.
    for (VstInt32 i = 0; i < 44; ++i) {
        p.effect->parameterName(i);
        p.effect->parameterDisplay(i);
        p.effect->parameterLabel(i);
    }
}

TEST(Loaded, RendersInSingleAndDoublePrecision)
{
    Korventon::AudioData input;
    input.sampleRate = 48000;
    input.channels.assign(2, std::vector<double>(24000));
    // Both channels carry the same sine of amplitude 0.4, half a second long. A step of 0.05
    // radians per frame is about 382 Hz at 48000 Hz.
    for (size_t i = 0; i < input.channels[0].size(); ++i)
        input.channels[0][i] = input.channels[1][i] = 0.4 * std::sin(0.05 * double(i));
    Korventon::AudioData single, twice;
    for (bool doublePrecision : {false, true}) {
        // Each precision gets a freshly loaded effect, so nothing left over from the first render
        // reaches the second.
        LoadedEffect p(PLUGIN_PATH);
        ASSERT_TRUE(p.effect);
        Korventon::RenderSettings settings;
        settings.doublePrecision = doublePrecision;
        std::string error;
        ASSERT_TRUE(Korventon::renderAudio(*p.effect, p.host, input, settings,
                                           doublePrecision ? twice : single, error))
            << error;
    }
    ASSERT_EQ(single.channels.size(), 2u);
    double energy = 0.0;
    for (size_t i = 0; i < single.channels[0].size(); ++i) {
        // Checked before the sample is added, because a single NaN would spoil the sum and hide
        // where it came from.
        ASSERT_TRUE(std::isfinite(single.channels[0][i]));
        energy += single.channels[0][i] * single.channels[0][i];
    }
    // The input's own sum of squares is about 24000 * 0.08 = 1920, so this limit rules out silence
    // and leaves the exact level open.
    EXPECT_GT(energy, 1.0);
}

TEST(Loaded, TheChunkRoundTripsThroughTheHost)
{
    LoadedEffect a(PLUGIN_PATH);
    ASSERT_TRUE(a.effect);
    // Set before saving, so the chunk carries a value given by the host. The chunk is then read
    // back from a second instance, which never had that call.
    a.effect->setParameter(7, 0.8f);
    const std::vector<unsigned char> chunk = a.effect->chunk();
    ASSERT_EQ(chunk.size(), 58193u);
    LoadedEffect b(PLUGIN_PATH);
    ASSERT_TRUE(b.effect);
    EXPECT_EQ(b.effect->setChunk(chunk), 0);
    EXPECT_EQ(b.effect->chunk(), chunk);
    // A chunk cut to its first 100 bytes must be refused with a non-zero result.
    EXPECT_NE(b.effect->setChunk(std::vector<unsigned char>(chunk.begin(), chunk.begin() + 100)),
              0);
}

namespace {

// Overwrites the four bytes at the offset, in the machine's own byte order. The memcpy allows odd
// offsets such as those used below; the caller keeps at + 4 within the vector.
void storeFloat(std::vector<unsigned char>& bytes, size_t at, float v)
{
    std::memcpy(bytes.data() + at, &v, sizeof v);
}

// The status byte carries the message type and the channel together: 0xB3 is a control change on
// channel 4, since channels count from 0 in the low four bits.
void sendControlChange(Korventon::PluginInstance& effect, unsigned status, unsigned cc,
                       unsigned value)
{
    VstMidiEvent event{};
    event.type = kVstMidiType;
    event.byteSize = sizeof event;
    event.midiData[0] = char(status);
    event.midiData[1] = char(cc);
    event.midiData[2] = char(value);
    VstEvents events{};
    events.numEvents = 1;
    // The list holds a pointer to the event, and both live on this stack frame, so they are valid
    // just for the length of the sendEvents call.
    events.events[0] = reinterpret_cast<VstEvent*>(&event);
    effect.sendEvents(&events);
}

}  // namespace

TEST(Loaded, ControlChangesOnTheReceiveChannelOnlyDriveTheirParameter)
{
    LoadedEffect p(PLUGIN_PATH);
    ASSERT_TRUE(p.effect);
    ASSERT_TRUE(p.effect->start(48000.0, 256, false));
    // A chunk whose MIDI records give controller 20 to Out Gain (id 18) and
    // listen on channel 4.
    std::vector<unsigned char> chunk = p.effect->chunk();
    // One record of 32 bytes per parameter starts here. The last float written, for id 43, ends at
    // 56785 + 32 * 43 + 28 + 4 = 58193, which is exactly the chunk's size.
    const size_t midiRecords = 56785;
    // The channel goes into the record of each parameter. 4.5 / 18 is the middle of step 4 of 18,
    // so rounding cannot push it into a neighbouring step.
    for (int id = 0; id < 44; ++id)
        storeFloat(chunk, midiRecords + 32 * id + 28, float(4.5 / 18.0));
    // The controller goes into record 18 alone, at 56785 + 576 + 24 = 57385. Here too the half
    // aims at the middle of a step, number 20 of 129.
    storeFloat(chunk, midiRecords + 32 * 18 + 24, float(20.5 / 129.0));
    ASSERT_EQ(p.effect->setChunk(chunk), 0);

    // Emptied after the chunk is loaded, so that calls the load itself caused are not taken for
    // the effect of the control change.
    p.host.clearLog();
    sendControlChange(*p.effect, 0xB3, 20, 127);
    EXPECT_FLOAT_EQ(p.effect->parameter(18), 1.0f);
    // The change reaches the host as automation of that parameter.
    const auto automated = p.host.callsOf(audioMasterAutomate);
    ASSERT_FALSE(automated.empty());
    EXPECT_EQ(automated.back().index, 18);
    EXPECT_FLOAT_EQ(automated.back().opt, 1.0f);
    // The value 0 would pull the parameter down to 0 if this were accepted, so an unchanged 1.0
    // shows that it was ignored. The wrong controller below is tested the same way.
    sendControlChange(*p.effect, 0xB4, 20, 0);  // channel 5
    EXPECT_FLOAT_EQ(p.effect->parameter(18), 1.0f);
    sendControlChange(*p.effect, 0xB3, 21, 0);  // another controller
    EXPECT_FLOAT_EQ(p.effect->parameter(18), 1.0f);
    // The right channel and controller again: the parameter follows now, so the two messages
    // before it were ignored by choice and not because the effect had stopped listening.
    sendControlChange(*p.effect, 0xB3, 20, 0);
    EXPECT_FLOAT_EQ(p.effect->parameter(18), 0.0f);
}

TEST(Loaded, LumivarFilesApplyThroughTheChunk)
{
    LoadedEffect p(PLUGIN_PATH);
    ASSERT_TRUE(p.effect);
    Steinberg::Vst::presetrecord row{};
    std::strcpy(row.name, "From a file");
    // One value for the whole row makes the check simple: whichever parameter is read afterwards,
    // 0.25 is expected.
    for (float& v : row.value) v = 0.25f;
    const std::vector<uint8_t> preset = Steinberg::Vst::writePresetImage(row);
    std::vector<unsigned char> chunk = p.effect->chunk();
    std::string error;
    // The merge changes the chunk in place and does not touch the effect, which takes over the new
    // values at setChunk below.
    ASSERT_TRUE(Korventon::mergeLumivarFile(chunk, {preset.begin(), preset.end()}, error)) << error;
    ASSERT_EQ(p.effect->setChunk(chunk), 0);
    EXPECT_EQ(p.effect->text(effGetProgramName, 0, kVstMaxProgNameLen), "From a file");
    EXPECT_FLOAT_EQ(p.effect->parameter(18), 0.25f);

    std::vector<unsigned char> same = p.effect->chunk();
    EXPECT_FALSE(Korventon::mergeLumivarFile(same, {1, 2, 3, 4, 5}, error));
    // Just the first 300 bytes of an otherwise good preset, so the refusal must come from its
    // length and not from an unknown beginning.
    std::vector<unsigned char> cut(preset.begin(), preset.begin() + 300);
    EXPECT_FALSE(Korventon::mergeLumivarFile(same, cut, error));
    // Neither refused merge may leave a partly changed chunk: it still equals what the effect
    // returns.
    EXPECT_EQ(same, p.effect->chunk());
}

TEST(Loaded, SpeakerArrangementsAreAcceptedAsTheHostOffersThem)
{
    LoadedEffect p(PLUGIN_PATH);
    ASSERT_TRUE(p.effect);
    // The channel count is the one field filled in; the rest stays zero.
    VstSpeakerArrangement one{}, two{};
    one.numChannels = 1;
    two.numChannels = 2;
    auto offer = [&](VstSpeakerArrangement* in, VstSpeakerArrangement* out) {
        // The input arrangement travels as an integer in the value argument and the output
        // arrangement in the pointer argument, which is why one of them is cast.
        return p.effect->dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(in),
                                  out);
    };
    EXPECT_EQ(offer(&one, &one), 1);
    EXPECT_EQ(offer(&one, &two), 1);
    EXPECT_EQ(offer(&two, &two), 1);
    // More outputs than inputs is accepted, as one to two above, but fewer is not, and neither is
    // an offer without arrangements.
    EXPECT_EQ(offer(&two, &one), 0);
    EXPECT_EQ(offer(nullptr, nullptr), 0);
}

namespace {

// A host that notes every call and whether it had been handed the effect.
struct EntryHost {
    struct Call {
        VstInt32 opcode;
        bool effectKnown;
    };
    // The callback is a plain function pointer with no room for context, so its record is static.
    // It outlives a test, which must therefore reset calls and known before use.
    static inline std::vector<Call> calls;
    static inline AEffect* known = nullptr;

    static VstIntPtr callback(AEffect* effect, VstInt32 opcode, VstInt32, VstIntPtr, void*, float)
    {
        // The version query is answered without being noted; any other call is noted and gets 0.
        if (opcode == audioMasterVersion) return kVstVersion;
        // While known is null a call counts as made before the host had the effect, even if the
        // effect argument is null as well.
        calls.push_back({opcode, known && effect == known});
        return 0;
    }
    static size_t edits(bool effectKnown)
    {
        // Counts begin, change and end of an edit alike, so a begin without a change is found too.
        size_t n = 0;
        for (const Call& c : calls)
            if (c.effectKnown == effectKnown &&
                (c.opcode == audioMasterAutomate || c.opcode == audioMasterBeginEdit ||
                 c.opcode == audioMasterEndEdit))
                ++n;
        return n;
    }
};

}  // namespace

TEST(Loaded, TheHostHearsOfNoEditBeforeItHasTheEffect)
{
    std::string error;
    auto library = Korventon::PluginLibrary::open(PLUGIN_PATH, error);
    ASSERT_TRUE(library) << error;
    EntryHost::calls.clear();
    EntryHost::known = nullptr;
    // The effect is built inside this call, before the host has its pointer. Edits reported from
    // here would be noted with effectKnown false, and there must be none.
    AEffect* effect = library->entry()(&EntryHost::callback);
    ASSERT_TRUE(effect);
    EXPECT_EQ(EntryHost::edits(false), 0u);

    // A chunk the host loads tells it of the preset's values as before.
    EntryHost::known = effect;
    void* data = nullptr;
    const VstIntPtr size = effect->dispatcher(effect, effGetChunk, 0, 0, &data, 0.0f);
    ASSERT_GT(size, 0);
    // Copied into the test's own memory, because the pointer from effGetChunk belongs to the
    // effect, which is about to load a new state from these bytes.
    std::vector<unsigned char> chunk(static_cast<unsigned char*>(data),
                                     static_cast<unsigned char*>(data) + size);
    EXPECT_EQ(effect->dispatcher(effect, effSetChunk, 0, size, chunk.data(), 0.0f), 0);
    EXPECT_GT(EntryHost::edits(true), 0u);
    EXPECT_EQ(EntryHost::edits(false), 0u);
    // The effect deletes itself on effClose, so the pointer must not be used afterwards. The
    // library is declared earlier and still loaded while this runs.
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
}
