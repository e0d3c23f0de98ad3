// The test effect loaded from its shared object as a DAW loads it: identity,
// parameters, chunk, editor and close, all through the effect record.
#include "loaded_effect.h"

#include "vst2/editor_records.h"
#include "vst2/opcodes.h"
#include "vst2/parameter_properties.h"
#include "vst2/pin_properties.h"
#include "vst2/speakers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Korventon::LoadedEffect;

// Gives 0 to whatever it is asked, including the version query, so an effect sees no usable host
// version.
VstIntPtr hostWithoutVersion(AEffect*, VstInt32, VstInt32, VstIntPtr, void*, float) { return 0; }

TEST(PluginLoad, IdentityAndRecord)
{
    LoadedEffect loaded(GAINPAN_PLUGIN);
    ASSERT_TRUE(loaded.effect);
    Korventon::PluginInstance& effect = *loaded.effect;
    EXPECT_EQ(loaded.library->entryName(), "VSTPluginMain");
    EXPECT_EQ(effect.effectName(), "KVT Gain Pan");
    EXPECT_EQ(effect.vendorString(), "Korventon Tests");
    // The full text is longer than its buffer; 63 characters are what fits beside the closing zero
    // in 64 bytes.
    EXPECT_EQ(effect.productString(),
              std::string("KVT Gain Pan test effect, a stand-in for the real one in the host tests")
                  .substr(0, 63));
    EXPECT_EQ(effect.vendorVersion(), 1234);
    EXPECT_EQ(effect.uniqueIdText(), "KTgp");
    const AEffect& record = effect.record();
    EXPECT_EQ(record.numPrograms, 1);
    EXPECT_EQ(record.numParams, 4);
    EXPECT_EQ(record.numInputs, 2);
    EXPECT_EQ(record.numOutputs, 2);
    EXPECT_EQ(record.flags, 0x1231);
    EXPECT_EQ(effect.dispatch(effGetVstVersion), 2400);
    EXPECT_EQ(effect.dispatch(effGetPlugCategory), kPlugCategEffect);
    EXPECT_EQ(effect.canDo("receiveVstEvents"), 1);
    EXPECT_EQ(effect.canDo("receiveVstTimeInfo"), 1);
    EXPECT_EQ(effect.canDo("bypass"), -1);
    EXPECT_EQ(effect.text(effGetProgramNameIndexed, 0, kVstMaxProgNameLen), "Default");
    // There is one program, so index 1 is the first one out of range. It has to be refused before
    // the null buffer is written to.
    EXPECT_EQ(effect.dispatch(effGetProgramNameIndexed, 1, 0, nullptr), 0);

    VstPinProperties pin{};
    // Pins count from 0 while labels count from 1, so pin 1 is "Out 2", and pin 2 is past the end
    // of two channels.
    EXPECT_EQ(effect.dispatch(effGetOutputProperties, 1, 0, &pin), 1);
    EXPECT_STREQ(pin.label, "Gain Pan Out 2");
    EXPECT_EQ(effect.dispatch(effGetInputProperties, 2, 0, &pin), 0);
    VstSpeakerArrangement in{}, out{};
    in.numChannels = out.numChannels = 2;
    EXPECT_EQ(effect.dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&in), &out),
              1);
    // The input arrangement is missing here, so the offer is refused although the output side is
    // filled in.
    EXPECT_EQ(effect.dispatch(effSetSpeakerArrangement, 0, 0, &out), 0);
}

TEST(PluginLoad, ParametersWithNamesDisplaysAndLabels)
{
    LoadedEffect loaded(GAINPAN_PLUGIN);
    ASSERT_TRUE(loaded.effect);
    Korventon::PluginInstance& effect = *loaded.effect;
    // The displays follow from the values: gain shows twice the value, 0.75 * 2 = 1.50, and the
    // pan runs from -100 to 100, so 0.25 shows as -50.
    const struct {
        VstInt32 index;
        float value;
        const char* name;
        const char* display;
        const char* label;
    } parameters[] = {
        {0, 0.75f, "Gain", "1.50", "x"},
        {1, 0.25f, "Panoram", "-50", ""},  // a long name arrives cut to the buffer
        {2, 0.0f, "Tempo", "0.0", "bpm"},
        {3, 0.0f, "Events", "0", ""},
    };
    for (const auto& p : parameters) {
        effect.setParameter(p.index, p.value);
        EXPECT_EQ(effect.parameterName(p.index), p.name);
        EXPECT_EQ(effect.parameterDisplay(p.index), p.display);
        EXPECT_EQ(effect.parameterLabel(p.index), p.label);
        // Compared exactly, so the effect has to hand back the very float it was given.
        EXPECT_EQ(effect.parameter(p.index), p.value);
    }
    VstParameterProperties properties{};
    EXPECT_EQ(effect.dispatch(effGetParameterProperties, 1, 0, &properties), 1);
    // The property record has room for the long name, which the plain name call cuts; its short
    // label matches the cut form.
    EXPECT_STREQ(properties.label, "PanoramaPosition");
    EXPECT_STREQ(properties.shortLabel, "Panoram");
    // Index 4 is the first past the four parameters.
    EXPECT_EQ(effect.dispatch(effGetParameterProperties, 4, 0, &properties), 0);
    EXPECT_EQ(effect.dispatch(effCanBeAutomated, 0), 1);
}

TEST(PluginLoad, ChunkRoundTripAndRefusal)
{
    LoadedEffect loaded(GAINPAN_PLUGIN);
    ASSERT_TRUE(loaded.effect);
    Korventon::PluginInstance& effect = *loaded.effect;
    effect.setParameter(0, 0.125f);
    effect.setParameter(1, 0.875f);
    const std::vector<unsigned char> saved = effect.chunk();
    ASSERT_EQ(saved.size(), 12u);
    // Both parameters are moved away first, so finding the old values again proves that setChunk
    // restored them.
    effect.setParameter(0, 1.0f);
    effect.setParameter(1, 0.0f);
    EXPECT_EQ(effect.setChunk(saved), 0);
    EXPECT_EQ(effect.parameter(0), 0.125f);
    EXPECT_EQ(effect.parameter(1), 0.875f);
    EXPECT_EQ(effect.chunk(), saved);

    std::vector<unsigned char> damaged = saved;
    // Three kinds of bad chunk follow: the right size with a changed first byte, one byte short of
    // 12, and empty.
    damaged[0] = 'X';
    EXPECT_EQ(effect.setChunk(damaged), -1);
    EXPECT_EQ(effect.setChunk(std::vector<unsigned char>(saved.begin(), saved.begin() + 11)), -1);
    EXPECT_EQ(effect.setChunk({}), -1);
    // The refused chunks must leave the effect as it was, with the value from the last good load.
    EXPECT_EQ(effect.parameter(0), 0.125f);
}

TEST(PluginLoad, ProgramNameIsKeptWithinItsBuffer)
{
    LoadedEffect loaded(GAINPAN_PLUGIN);
    ASSERT_TRUE(loaded.effect);
    // An array and not a literal, since dispatch takes a pointer to writable memory.
    char name[] = "A program name of more than twenty-four characters";
    loaded.effect->dispatch(effSetProgramName, 0, 0, name);
    // Program names have 24 bytes with the closing zero, so 23 characters stay, the last of them
    // the space after "more".
    EXPECT_EQ(loaded.effect->text(effGetProgramName, 0, kVstMaxProgNameLen),
              "A program name of more ");
    // A null name must be survived; the effect is still closed normally after it.
    loaded.effect->dispatch(effSetProgramName, 0, 0, nullptr);
}

TEST(PluginLoad, EditorSizesTheHostWindowWhenOpened)
{
    LoadedEffect loaded(GAINPAN_PLUGIN);
    ASSERT_TRUE(loaded.effect);
    Korventon::PluginInstance& effect = *loaded.effect;
    // The effect sets this pointer to its own rectangle, so the test reads it and does not free
    // it.
    ERect* rect = nullptr;
    ASSERT_EQ(effect.dispatch(effEditGetRect, 0, 0, &rect), 1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, 320);
    EXPECT_EQ(rect->bottom - rect->top, 200);
    // The pointer argument carries the parent window as a plain number and does not point to
    // memory.
    EXPECT_EQ(effect.dispatch(effEditOpen, 0, 0, reinterpret_cast<void*>(0x4000001)), 1);
    // The request has to arrive while the editor opens. Width comes in the index and height in the
    // value, the same 320 by 200 that the rectangle gave.
    const auto sizes = loaded.host.callsOf(audioMasterSizeWindow);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].index, 320);
    EXPECT_EQ(sizes[0].value, 200);
    effect.dispatch(effEditIdle);
    effect.dispatch(effEditClose);
}

TEST(PluginLoad, CloseDeletesTheEffect)
{
    LoadedEffect loaded(GAINPAN_PLUGIN);
    ASSERT_TRUE(loaded.effect);
    // Closes the effect early, while the host and its log live on in loaded, so the call can still
    // be read below. The fixture's destructor then finds no effect and skips its text check.
    loaded.effect.reset();
    const auto goodbyes = loaded.host.callsOf(audioMasterVendorSpecific);
    // The effect's destructor makes this call to the host, so exactly one means that it ran once.
    ASSERT_EQ(goodbyes.size(), 1u) << "the effect's destructor did not run";
    EXPECT_EQ(goodbyes[0].index, vstFourCC('g', 'o', 'n', 'e'));
}

TEST(PluginLoad, EntryFallsBackToMainAndNeedsAHostVersion)
{
    // This build offers its entry under the older name, which open() has to find when
    // VSTPluginMain is absent.
    LoadedEffect legacy(GAINPAN_LEGACY_PLUGIN);
    ASSERT_TRUE(legacy.effect);
    EXPECT_EQ(legacy.library->entryName(), "main");
    EXPECT_EQ(legacy.effect->uniqueIdText(), "KTgp");

    // An entry that sees no host version, or no callback at all, returns null and creates no
    // effect, so there is nothing to close here.
    EXPECT_EQ(legacy.library->entry()(hostWithoutVersion), nullptr);
    EXPECT_EQ(legacy.library->entry()(nullptr), nullptr);
}

TEST(PluginLoad, LibrariesWithoutAnEntryOrFileAreRefused)
{
    std::string error;
    EXPECT_FALSE(Korventon::PluginLibrary::open("/nonexistent/effect.so", error));
    EXPECT_FALSE(error.empty());
    error.clear();
    // Unlike the path above this names a real shared library, but one that is no plug-in, so the
    // message must name both entries that were looked for.
    EXPECT_FALSE(Korventon::PluginLibrary::open("libsndfile.so.1", error));
    EXPECT_NE(error.find("neither VSTPluginMain nor main"), std::string::npos) << error;
}

}  // namespace
