// The preset store: the host chunk and the VST 3 state, the images of the
// bank, a preset and the MIDI settings, and preset names.
#include "images/image_format.h"
#include "images/image_writer.h"
#include "param_tag_table.h"
#include "store_fixture.h"

#include "public.sdk/source/common/memorystream.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

// Passes the store's contents through each of its in-memory forms: the host chunk, the VST 3 state
// stream and the separate images for bank, preset and MIDI settings. Tests edit the store, take
// one of these forms, damage it or hand it to a second controller, and compare stateOf snapshots.
// Input that fails validation must change nothing and cause no calls. The offsets follow one
// layout: the chunk puts 8 bytes before a 41-byte image header, then come the records of the
// presets and last those of the MIDI map.
class PresetStore : public testing::Test
{
protected:
    // Copies the bytes out at once, so a test can keep them while the controller changes. The
    // buffer behind the pointer is not freed here.
    std::vector<uint8_t> chunk()
    {
        void* data = nullptr;
        const int32 size = controller->getKVTChunk(&data, false);
        const auto* bytes = static_cast<const uint8_t*>(data);
        return std::vector<uint8_t>(bytes, bytes + size);
    }
    // Takes the vector by value, so the controller gets a writable buffer and the caller's bytes
    // stay as they were.
    int32 setChunk(std::vector<uint8_t> bytes)
    {
        return controller->setKVTChunk(bytes.data(), static_cast<int32>(bytes.size()), false);
    }

    TempFolder preferences;
    IPtr<RecordingController> controller = storeController(preferences);
};

// A stream that answers reads and writes as told.
class ScriptedStream : public MemoryStream
{
public:
    using MemoryStream::MemoryStream;
    // Shortens a request to readLimit and reports the smaller count, as a stream may do. A caller
    // that expects everything from one read then gets only the beginning.
    tresult PLUGIN_API read(void* buffer, int32 numBytes, int32* numBytesRead) SMTG_OVERRIDE
    {
        if (failReads) return kResultFalse;
        return MemoryStream::read(buffer, numBytes > readLimit ? readLimit : numBytes,
                                  numBytesRead);
    }
    tresult PLUGIN_API write(void* buffer, int32 numBytes, int32* numBytesWritten) SMTG_OVERRIDE
    {
        if (failWrites) return kResultFalse;
        return MemoryStream::write(buffer, numBytes, numBytesWritten);
    }
    bool failReads = false;
    bool failWrites = false;
    // Far above any request made here, so reads are not shortened unless a test lowers it.
    int32 readLimit = 1 << 30;
};

// Reads without swapping bytes and without a bounds check; at + 4 must lie within the vector.
uint32_t u32At(const std::vector<uint8_t>& bytes, size_t at)
{
    return loadU32(bytes.data() + at, false);
}

// Offset of the value of preset n, parameter id, in a chunk.
size_t chunkValueOffset(int n, int id)
{
    // A preset takes one name record and 44 value records, and the value sits 24 bytes into its
    // record. For preset 7, parameter 5 that is 7 * 1576 + 168 + 5 * 32 + 24 = 11384 bytes past
    // the first record.
    return kChunkRecordsOffset + size_t(n) * (kNameRecordBytes + 44 * kValueRecordBytes) +
           kNameRecordBytes + size_t(id) * kValueRecordBytes + 24;
}

}  // namespace

TEST_F(PresetStore, ChunkIsLaidOutAsTheHostStateAndReadsBackByteIdentical)
{
    editStore(*controller);
    const std::vector<uint8_t> bytes = chunk();
    // 8 bytes of prefix, 41 of header, 36 presets of 1576 and 44 MIDI records of 32: 8 + 41 +
    // 56736 + 1408 = 58193.
    ASSERT_EQ(bytes.size(), 58193u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0, 0, 0, 2, 0x76, 0x6D, 0x4C, 0x4B}));
    EXPECT_EQ(bytes[8 + 4], kBankImage);
    // Counts the records of both parts: 36 presets with 45 records each make 1620, and the 44 MIDI
    // records bring it to 1664.
    EXPECT_EQ(u32At(bytes, 8 + 13), 1664u);
    // Covers the preset records only, 36 * 1576, and so also tells where the MIDI records begin:
    // 49 + 56736 = 56785.
    EXPECT_EQ(u32At(bytes, 8 + 21), 56736u);
    EXPECT_EQ(u32At(bytes, 8 + 17), 3u);
    // An unassigned parameter carries the unassigned mark itself.
    EXPECT_FLOAT_EQ(loadF32(bytes.data() + 56785 + 24, false), 999.5f / 129.0f);

    TempFolder otherPreferences;
    IPtr<RecordingController> other = storeController(otherPreferences);
    std::vector<uint8_t> copy = bytes;
    ASSERT_EQ(other->setKVTChunk(copy.data(), int32(copy.size()), false), 0);
    EXPECT_EQ(stateOf(*other), stateOf(*controller));
    void* data = nullptr;
    const int32 size = other->getKVTChunk(&data, false);
    EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size),
              bytes);
    // The bank's stored preset is applied and the editors are told.
    EXPECT_EQ(other->values("set", 311), (std::vector<double>{1.0, 0.0}));
    EXPECT_EQ(other->values("set", 317), (std::vector<double>{0.0}));
}

TEST_F(PresetStore, ChunkOfTheFirstRevisionListensOnEveryChannel)
{
    editStore(*controller);
    std::vector<uint8_t> bytes = chunk();
    // Offset 25 of the image header, behind the 8-byte prefix, is the revision. With 0 there the
    // channel becomes omni, while the controller numbers are still taken from the records.
    storeU32(bytes.data() + 8 + 25, 0);
    ASSERT_EQ(setChunk(bytes), 0);
    EXPECT_EQ(controller->midiMap()->midiChannel, kMidiChannelOmni);
    EXPECT_EQ(controller->getMidiCC(kDriveId), 20);
}

TEST_F(PresetStore, ChunkThatDoesNotDecodeWholeIsRefusedAndChangesNothing)
{
    editStore(*controller);
    const std::vector<uint8_t> good = chunk();
    // The store is moved away from what the good chunk holds. If a refused chunk were applied even
    // in part, the state would no longer equal the snapshot.
    controller->setPresetNo(0);
    controller->detachMidiParam(kDriveId);
    controller->calls.clear();
    const StoreState before = stateOf(*controller);

    // Returns a copy of the good chunk with one 32-bit word replaced, so each case has a single
    // fault.
    auto with = [&](size_t at, uint32_t word) {
        std::vector<uint8_t> bytes = good;
        storeU32(bytes.data() + at, word);
        return bytes;
    };
    float badValue = 1.5f;
    uint32_t badBits;
    // Carries the bits of 1.5 over unchanged; a plain conversion to an integer would give 1.
    std::memcpy(&badBits, &badValue, 4);
    // The cuts fall within the header, right after it (8 + 41 = 49), halfway and one byte before
    // the end. The count 1665 is just one above the true 1664. 0xFFFFFFFF is -1 as a signed
    // number, and 0x7FFFFFF0 overflows as soon as 16 or more is added in 32 bits.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"five bytes", std::vector<uint8_t>(good.begin(), good.begin() + 5)},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 49)},
        {"half", std::vector<uint8_t>(good.begin(), good.begin() + 58193 / 2)},
        {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"value 1.5 in preset 7", with(chunkValueOffset(7, 5), badBits)},
        {"negative record count", with(8 + 13, 0xFFFFFFFFu)},
        {"record count past the end", with(8 + 13, 1665)},
        {"negative payload", with(49 + 4, 0x80000000u)},
        {"huge payload", with(49 + 4, 0x7FFFFFF0u)},
    };
    for (const auto& [what, bytes] : cases) {
        std::vector<uint8_t> copy = bytes;
        EXPECT_EQ(controller->setKVTChunk(copy.empty() ? nullptr : copy.data(), int32(copy.size()),
                                          false),
                  -1)
            << what;
        EXPECT_EQ(stateOf(*controller), before) << what;
        EXPECT_TRUE(controller->calls.empty()) << what;
    }
}

TEST_F(PresetStore, StateRoundTripsThroughAStream)
{
    editStore(*controller);
    // The false tells IPtr not to add a reference: it takes over the one the new object starts
    // with, so the stream is freed with the pointer.
    IPtr<MemoryStream> stream(new MemoryStream, false);
    ASSERT_EQ(controller->getState(stream), kResultOk);
    EXPECT_EQ(stream->getSize(), 58193);
    const StoreState saved = stateOf(*controller);

    // Changes both the selection and the MIDI map, so the state can only match again if setState
    // brings both back.
    controller->setPresetNo(0);
    controller->setIniMidi();
    // The stream is not rewound here although getState has just written it to the end, so the
    // controller's methods have to take care of the position.
    ASSERT_EQ(controller->setState(stream), kResultOk);
    EXPECT_EQ(stateOf(*controller), saved);
    EXPECT_EQ(controller->values("set", 311).back(), 0.0);
    EXPECT_EQ(controller->initDone, 1);
}

TEST_F(PresetStore, StateThatCannotBeReadWholeIsAFailureAndRaisesNothing)
{
    editStore(*controller);
    IPtr<ScriptedStream> good(new ScriptedStream, false);
    ASSERT_EQ(controller->getState(good), kResultOk);
    const StoreState before = stateOf(*controller);

    // This constructor works on the given memory without copying or owning it. good must therefore
    // outlive the streams built on its data, as broken must outlive brokenStream.
    IPtr<ScriptedStream> failing(new ScriptedStream(good->getData(), good->getSize()), false);
    failing->failReads = true;
    IPtr<ScriptedStream> trickling(new ScriptedStream(good->getData(), good->getSize()), false);
    // 58193 bytes at 1000 a time take at least 59 reads. A short read is not an error; only a read
    // that fails or an early end is.
    trickling->readLimit = 1000;  // partial reads that add up to the whole state
    IPtr<ScriptedStream> shortStream(new ScriptedStream(good->getData(), good->getSize() - 100),
                                     false);
    std::vector<uint8_t> broken(good->getData(), good->getData() + good->getSize());
    // 5000 records are announced where the bytes hold 1664, so this stream reads whole and fails
    // only when decoded.
    storeU32(broken.data() + 8 + 13, 5000);
    IPtr<ScriptedStream> brokenStream(new ScriptedStream(broken.data(), TSize(broken.size())),
                                      false);

    EXPECT_EQ(controller->setState(nullptr), kResultFalse);
    EXPECT_EQ(controller->setState(failing), kResultFalse);
    EXPECT_EQ(controller->setState(shortStream), kResultFalse);
    EXPECT_EQ(controller->setState(brokenStream), kResultFalse);
    EXPECT_EQ(stateOf(*controller), before);
    EXPECT_TRUE(controller->calls.empty());

    // Moves off the saved preset first, so the last comparison shows that the partial reads really
    // restored the state.
    controller->setPresetNo(0);
    EXPECT_EQ(controller->setState(trickling), kResultOk);
    EXPECT_EQ(stateOf(*controller), before);
}

TEST_F(PresetStore, GetStateReportsAStreamThatTakesNothing)
{
    IPtr<ScriptedStream> failing(new ScriptedStream, false);
    failing->failWrites = true;
    EXPECT_EQ(controller->getState(nullptr), kResultFalse);
    // Which error comes back is left open; it just must not be kResultOk.
    EXPECT_NE(controller->getState(failing), kResultOk);
    // After terminate there is no state to give, so even a working stream gets kResultFalse.
    controller->terminate();
    IPtr<MemoryStream> stream(new MemoryStream, false);
    EXPECT_EQ(controller->getState(stream), kResultFalse);
}

TEST_F(PresetStore, ImagesAreWrittenAtTheirSizesAndReadBackToTheSameState)
{
    editStore(*controller);
    const std::vector<uint8_t> bank = controller->BankToBuffer();
    const std::vector<uint8_t> preset = controller->PresetToBuffer();
    const std::vector<uint8_t> midi = controller->MidiToBuffer();
    EXPECT_EQ(bank.size(), 56777u);
    EXPECT_EQ(preset.size(), 1617u);
    EXPECT_EQ(midi.size(), 1449u);
    const StoreState saved = stateOf(*controller);

    TempFolder otherPreferences;
    IPtr<RecordingController> other = storeController(otherPreferences);
    // The preset image is written into the current preset, so the second controller has to stand
    // on 3, the one that was edited.
    other->setPresetNo(3);
    for (const std::vector<uint8_t>* image : {&bank, &preset, &midi}) {
        newpresetheader header;
        // Starts as the wrong answer, so the false checked below must have been written by
        // readImageHeader.
        bool swap = true;
        ASSERT_TRUE(readImageHeader(image->data(), image->size(), false, &header, &swap));
        EXPECT_FALSE(swap);
        // The BufferTo methods expect the records alone, with the header already read and passed
        // separately.
        const uint8_t* records = image->data() + kImageHeaderBytes;
        const size_t size = image->size() - kImageHeaderBytes;
        const bool applied =
            header.type == kBankImage     ? other->BufferToBank(records, size, header, swap)
            : header.type == kPresetImage ? other->BufferToPreset(records, size, header, swap)
                                          : other->BufferToMidi(records, size, header, swap);
        EXPECT_TRUE(applied);
    }
    EXPECT_EQ(stateOf(*other), saved);
    EXPECT_EQ(other->BankToBuffer(), bank);
    EXPECT_EQ(other->PresetToBuffer(), preset);
    EXPECT_EQ(other->MidiToBuffer(), midi);
}

TEST_F(PresetStore, ImagesThatFailValidationLeaveRowAndMapAsTheyWere)
{
    editStore(*controller);
    std::vector<uint8_t> preset = controller->PresetToBuffer();
    std::vector<uint8_t> midi = controller->MidiToBuffer();
    // Every comparison with NaN is false, so a check that only asks whether a value is below or
    // above its limits would let it through.
    storeF32(preset.data() + kImageHeaderBytes + kNameRecordBytes + 5 * kValueRecordBytes + 24,
             NAN);
    // The second word of a record is its payload size. In record 10 it now points far past the end
    // of the buffer.
    storeU32(midi.data() + kImageHeaderBytes + 10 * kValueRecordBytes + 4, 0x7FFFFFFFu);
    const StoreState before = stateOf(*controller);

    newpresetheader header;
    // One name record and 44 values. The MIDI map below has no name record, so its count is 44.
    header.numRecords = 45;
    EXPECT_FALSE(controller->BufferToPreset(preset.data() + 41, preset.size() - 41, header, false));
    header.numRecords = -1;
    EXPECT_FALSE(controller->BufferToPreset(preset.data() + 41, preset.size() - 41, header, false));
    header.numRecords = 44;
    EXPECT_FALSE(controller->BufferToMidi(midi.data() + 41, midi.size() - 41, header, false));
    header.numRecords = -1;
    EXPECT_FALSE(controller->BufferToMidi(midi.data() + 41, midi.size() - 41, header, false));
    EXPECT_EQ(stateOf(*controller), before);
    EXPECT_TRUE(controller->calls.empty());
}

TEST_F(PresetStore, NamesAreCutTo23CharactersAndAlwaysTerminated)
{
    controller->setPresetName("A name of thirty characters!!");
    char out[25];
    // Filled with x so that the end of the string can only come from a terminator that
    // getPresetName wrote.
    std::memset(out, 'x', sizeof out);
    controller->getPresetName(out);
    EXPECT_STREQ(out, "A name of thirty charac");
    EXPECT_EQ(controller->presetBank()->currentPreset().name[23], '\0');

    // A name record of 24 characters without a terminator.
    std::vector<uint8_t> preset = controller->PresetToBuffer();
    // Fills all 24 bytes of the name field. The record is accepted, not refused, and the name is
    // cut to 23 characters so that the last byte can hold the terminator.
    std::memset(preset.data() + kImageHeaderBytes + kRecordHeaderBytes, 'N', 24);
    newpresetheader header;
    header.numRecords = 45;
    ASSERT_TRUE(controller->BufferToPreset(preset.data() + 41, preset.size() - 41, header, false));
    controller->getPresetName(out, long(controller->getPresetNo()));
    EXPECT_EQ(std::strlen(out), 23u);

    // A null name is ignored, and the 23 characters already stored remain.
    controller->setPresetName(nullptr);
    controller->getPresetName(out);
    EXPECT_EQ(std::strlen(out), 23u);
}

TEST_F(PresetStore, InitializePresetCopiesTheTemplate)
{
    controller->initializePreset(9);
    // Compares the raw bytes of the whole records, so the name and whatever follows its terminator
    // must match the template too.
    EXPECT_EQ(std::memcmp(&controller->presetBank()->presets[9],
                          &controller->presetBank()->templateRecord, sizeof(presetrecord)),
              0);
    EXPECT_FALSE(controller->isDummy(0));
}
