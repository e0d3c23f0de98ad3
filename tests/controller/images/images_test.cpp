// The byte images: layouts byte for byte, round trips, both byte orders and
// input that must be refused whole.
#include "image_records.h"
#include "image_writer.h"
#include "big_endian_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Steinberg::Vst;

namespace {

// Pins down the byte format of the saved images and the rules for reading them back. Rows with
// known contents go through the writers, and the tests either compare single offsets, decode the
// bytes and write them again, or damage chosen fields first. An image is a 41-byte header followed
// by records, each with a 12-byte header of its own, and a chunk puts 8 bytes in front. Header and
// records are decoded in separate steps, so the record count and the swap flag from the first must
// be passed to the second.
constexpr int kParams = 44;

uint32_t le32(const std::vector<uint8_t>& b, size_t at) { return loadU32(b.data() + at, false); }

presetrecord rowFor(int n)
{
    // The zero fill matters: sameRow compares the name bytes behind the terminator as well. Values
    // stay within 0 to 1; for n = 1 and id = 3 it is (7 + 3) % 11 = 10, so 1.0.
    presetrecord row{};
    std::snprintf(row.name, sizeof row.name, "Preset %02d", n);
    for (int id = 0; id < kParams; ++id) row.value[id] = float((n * 7 + id) % 11) / 10.0f;
    return row;
}

struct Bank {
    presetrecord rows[kNumPresets];
    Bank()
    {
        for (int n = 0; n < kNumPresets; ++n) rows[n] = rowFor(n);
    }
};

bool sameRow(const presetrecord& a, const presetrecord& b)
{
    // Compares bits, not numbers, so a value that changed in its last bit or a stray byte after
    // the name counts as a difference. Both rows must have been zeroed before they were filled.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Follows the order a loader needs: header, type, then records. The current preset is stored
// before the records are decoded, so it changes even when they are refused. The template row is
// named "Preset 99", a name no row of Bank has, so a row that was never filled from the image
// stands out.
ImageResult readBank(const std::vector<uint8_t>& image, bool reversed, Bank* out, int32_t* current)
{
    newpresetheader h;
    bool swap = false;
    if (!readImageHeader(image.data(), image.size(), reversed, &h, &swap))
        return ImageResult::Malformed;
    if (h.type != kBankImage) return ImageResult::Malformed;
    *current = h.currentPreset;
    return decodeBankRecords(image.data() + kImageHeaderBytes, image.size() - kImageHeaderBytes,
                             h.numRecords, swap, rowFor(99), out->rows);
}

}  // namespace

TEST(ImageLayout, BankPresetAndMidiImagesHaveTheirFixedShape)
{
    Bank bank;
    const auto b = writeBankImage(bank.rows, 7);
    // 41 header bytes plus 36 presets of 1576 bytes. A preset is one name record of 12 + 156 = 168
    // bytes and 44 value records of 12 + 20 = 32. The record count below is therefore 36 * 45 =
    // 1620.
    ASSERT_EQ(b.size(), 56777u);
    // The type is a single byte at offset 4, so the 32-bit fields after it start at 5, 9, 13 and
    // so on, and none of them is aligned.
    const uint8_t head[] = {0x76, 0x6D, 0x4C, 0x4B, 0x38, 0, 0, 0, 1};
    EXPECT_EQ(0, std::memcmp(b.data(), head, sizeof head));
    EXPECT_EQ(le32(b, 9), 44u);
    EXPECT_EQ(le32(b, 13), 1620u);
    EXPECT_EQ(le32(b, 17), 7u);
    EXPECT_EQ(le32(b, 21), 56736u);
    EXPECT_EQ(le32(b, 25), 13u);
    for (size_t k = 29; k < 41; ++k) EXPECT_EQ(b[k], 0) << k;
    // Preset 1's name record and its value record for id 3.
    const size_t p1 = 41 + 1576;
    EXPECT_EQ(le32(b, p1), uint32_t(kNameRecord));
    EXPECT_EQ(le32(b, p1 + 4), 156u);
    EXPECT_EQ(le32(b, p1 + 8), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + p1 + 12), "Preset 01");
    // Value records follow the name record in id order: 1617 + 168 + 96 = 1881. Within a record
    // the id is at 12 and the value at 24.
    const size_t v3 = p1 + 168 + 3 * 32;
    EXPECT_EQ(le32(b, v3), uint32_t(kValueRecord));
    EXPECT_EQ(le32(b, v3 + 4), 20u);
    EXPECT_EQ(le32(b, v3 + 12), 3u);
    EXPECT_EQ(loadF32(b.data() + v3 + 24, false), bank.rows[1].value[3]);

    const auto p = writePresetImage(bank.rows[4]);
    ASSERT_EQ(p.size(), 1617u);
    EXPECT_EQ(p[4], 0x22);
    EXPECT_EQ(le32(p, 13), 45u);
    EXPECT_EQ(le32(p, 21), 1576u);
    // A preset image numbers its records 0, although row 4 of the bank was written: the file does
    // not say which slot it came from.
    EXPECT_EQ(le32(p, 41 + 8), 0u);

    float cc[kParams];
    for (int id = 0; id < kParams; ++id) cc[id] = float((id + 0.5) / 129.0);
    const auto m = writeMidiImage(cc, (3 + 0.5) / 18.0);
    ASSERT_EQ(m.size(), 1449u);
    EXPECT_EQ(m[4], 0x0D);
    EXPECT_EQ(le32(m, 13), 44u);
    EXPECT_EQ(le32(m, 21), 1408u);
    EXPECT_EQ(le32(m, 41 + 12 + 32 * 5), 5u);
    // The receive channel has no record of its own; it travels at offset 28 of the MIDI records,
    // next to the assignment.
    EXPECT_FLOAT_EQ(loadF32(m.data() + 41 + 28, false), float(3.5 / 18.0));
}

TEST(ImageLayout, TheChunkIsTheBankWithTheMidiRecordsAppended)
{
    Bank bank;
    float cc[kParams];
    for (int id = 0; id < kParams; ++id)
        cc[id] = id % 2 ? float(999.5 / 129.0) : float((id + 0.5) / 129.0);
    static uint8_t chunk[kChunkBytes];
    testing::internal::CaptureStderr();
    writeChunk(bank.rows, 2, cc, 1.0, chunk);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the unassigned mark is kept silently
    const std::vector<uint8_t> c(chunk, chunk + kChunkBytes);
    EXPECT_EQ(le32(c, 0), 0x02000000u);
    EXPECT_EQ(le32(c, 4), 0x4B4C6D76u);
    // The count covers both kinds of record, 1620 + 44 = 1664, but the byte length in the next
    // line still spans the bank's records alone. The MIDI records start behind them, at 8 + 41 +
    // 56736 = 56785.
    EXPECT_EQ(le32(c, 8 + 13), 1664u);
    EXPECT_EQ(le32(c, 8 + 21), 56736u);
    EXPECT_EQ(le32(c, 56785), uint32_t(kMidiRecord));
    EXPECT_FLOAT_EQ(loadF32(chunk + 56785 + 32 + 24, false), float(999.5 / 129.0));
    const auto bankImage = writeBankImage(bank.rows, 2);
    // The comparison starts after the headers, because their record counts differ.
    EXPECT_EQ(0, std::memcmp(chunk + 8 + 41, bankImage.data() + 41, 56736));
}

TEST(ImageRoundTrip, EveryImageReadsBackToTheSameStateAndBytes)
{
    Bank bank;
    const auto image = writeBankImage(bank.rows, 9);
    Bank read;
    // Bank's constructor has already filled the rows with the expected contents; without this
    // reset a reader that wrote nothing would pass.
    for (auto& row : read.rows) row = presetrecord{};
    int32_t current = -1;
    ASSERT_EQ(readBank(image, false, &read, &current), ImageResult::Ok);
    EXPECT_EQ(current, 9);
    for (int n = 0; n < kNumPresets; ++n) EXPECT_TRUE(sameRow(read.rows[n], bank.rows[n])) << n;
    EXPECT_EQ(writeBankImage(read.rows, current), image);

    const auto preset = writePresetImage(bank.rows[5]);
    presetrecord row{};
    ASSERT_EQ(
        decodePresetRecords(preset.data() + 41, preset.size() - 41, 45, false, rowFor(0), &row),
        ImageResult::Ok);
    EXPECT_TRUE(sameRow(row, bank.rows[5]));
    EXPECT_EQ(writePresetImage(row), preset);

    float cc[kParams];
    // Gives each id an even controller number of its own, up to 86 for id 43, so swapped or
    // shifted records would show.
    for (int id = 0; id < kParams; ++id) cc[id] = float((id * 2 + 0.5) / 129.0);
    const auto midi = writeMidiImage(cc, 17.5 / 18.0);
    MidiImage decoded;
    ASSERT_EQ(decodeMidiRecords(midi.data() + 41, midi.size() - 41, 44, false, &decoded),
              ImageResult::Ok);
    EXPECT_TRUE(decoded.hasChannel);
    EXPECT_EQ(writeMidiImage(decoded.ccValue, decoded.channelValue), midi);

    static uint8_t chunk[kChunkBytes], again[kChunkBytes];
    writeChunk(bank.rows, 4, cc, 5.5 / 18.0, chunk);
    ChunkImage state;
    ASSERT_EQ(decodeChunk(chunk, kChunkBytes, rowFor(0), &state), ImageResult::Ok);
    EXPECT_EQ(state.currentPreset, 4);
    EXPECT_EQ(state.revision, 13);
    writeChunk(state.rows, state.currentPreset, state.midi.ccValue, state.midi.channelValue, again);
    EXPECT_EQ(0, std::memcmp(chunk, again, kChunkBytes));
}

TEST(ImageByteOrder, BigEndianImagesReadLikeLittleEndianOnes)
{
    Bank bank;
    const auto little = writeBankImage(bank.rows, 3);
    const auto big = Korventon::bigEndianImage(little);
    // Makes sure the helper really changed something, as the comparisons below would otherwise
    // prove nothing.
    ASSERT_NE(big, little);
    EXPECT_EQ(imageOrder(big.data(), big.size()), ImageOrder::Big);
    Bank a, b;
    int32_t ca = 0, cb = 0;
    ASSERT_EQ(readBank(little, false, &a, &ca), ImageResult::Ok);
    ASSERT_EQ(readBank(big, false, &b, &cb), ImageResult::Ok);
    EXPECT_EQ(ca, cb);
    for (int n = 0; n < kNumPresets; ++n) EXPECT_TRUE(sameRow(a.rows[n], b.rows[n])) << n;
    // Forcing the opposite order on an ordinary image scrambles its counts:
    // it must be refused, not read past its end.
    Bank c;
    // Read backwards, the record count 1620, or 0x00000654, becomes 0x54060000, more than 1.4
    // billion. The second call forces the flag on an image that is already big-endian, which must
    // fail as well.
    EXPECT_NE(readBank(little, true, &c, &ca), ImageResult::Ok);
    EXPECT_NE(readBank(big, true, &c, &ca), ImageResult::Ok);
}

TEST(ImageInput, MalformedImagesAreRefusedWhole)
{
    Bank bank;
    const auto good = writeBankImage(bank.rows, 0);
    struct Case {
        const char* what;
        size_t at;      // offset to patch, or SIZE_MAX to truncate
        uint32_t word;  // value to write / length to keep
        ImageResult expected;
    };
    const size_t r0 = 41;        // first record (a name record)
    const size_t v0 = r0 + 168;  // first value record
    // Each entry damages one field of a valid image, so the result can be traced to that field.
    // Broken counts and lengths give Malformed, while a well-formed record with a value outside 0
    // to 1 gives BadValue. The truncated case keeps 41 + 4728 + 20 = 4789 bytes: three whole
    // presets and 20 bytes of the fourth one's name record.
    const Case cases[] = {
        {"negative record count", 13, uint32_t(-1), ImageResult::Malformed},
        {"more records than bytes", 13, 1621, ImageResult::Malformed},
        {"huge record count", 13, 0x7FFFFFFF, ImageResult::Malformed},
        {"negative payload", r0 + 4, uint32_t(-156), ImageResult::Malformed},
        {"payload past the end", r0 + 4, 0x7FFFFFF0, ImageResult::Malformed},
        {"name payload too short for a name", r0 + 4, 10, ImageResult::Malformed},
        {"value payload too short", v0 + 4, 8, ImageResult::Malformed},
        {"value above 1", v0 + 24, 0x3FC00000 /* 1.5f */, ImageResult::BadValue},
        {"value NaN", v0 + 24, 0x7FC00000, ImageResult::BadValue},
        {"value below 0", v0 + 24, 0xBF000000 /* -0.5f */, ImageResult::BadValue},
        {"truncated in a record", SIZE_MAX, 41 + 1576 * 3 + 20, ImageResult::Malformed},
        {"header only", SIZE_MAX, 41, ImageResult::Malformed},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image = good;
        if (c.at == SIZE_MAX)
            image.resize(c.word);
        else
            storeU32(image.data() + c.at, c.word);
        Bank out;
        int32_t current = 0;
        EXPECT_EQ(readBank(image, false, &out, &current), c.expected) << c.what;
    }
    // Tries every length short of a full header, zero included; the magic alone is not enough.
    for (size_t n = 0; n < 41; ++n) {
        newpresetheader h;
        bool swap;
        EXPECT_FALSE(readImageHeader(good.data(), n, false, &h, &swap)) << n;
    }
    std::vector<uint8_t> badMagic = good;
    badMagic[0] ^= 1;
    Bank out;
    int32_t current = 0;
    EXPECT_EQ(readBank(badMagic, false, &out, &current), ImageResult::Malformed);
    ChunkImage chunk;
    // 48 is one byte less than the 8 bytes in front of a chunk and its 41-byte header take
    // together.
    EXPECT_EQ(decodeChunk(good.data(), 48, rowFor(0), &chunk), ImageResult::Malformed);
    EXPECT_EQ(decodeChunk(nullptr, 0, rowFor(0), &chunk), ImageResult::Malformed);
}

TEST(ImageInput, RecordsThatDoNotApplyAreSkipped)
{
    Bank bank;
    auto image = writeBankImage(bank.rows, 0);
    const size_t v0 = 41 + 168;
    // Ids run from 0 to 43 and presets from 0 to 35, so 44 and 36 are the first numbers out of
    // range. Unlike a bad value, they do not cause the image to be refused.
    storeU32(image.data() + v0 + 12, 44);      // no such parameter
    storeU32(image.data() + v0 + 32 + 8, 36);  // no such preset
    // The record's payload length is left intact, which is what lets a reader step over a type it
    // does not know.
    storeU32(image.data() + v0 + 64, 7);       // unknown record type
    Bank out;
    int32_t current = 0;
    EXPECT_EQ(readBank(image, false, &out, &current), ImageResult::Ok);
}

TEST(ImageInput, NamesAreAlwaysTerminatedAndPresetsStartFromTheTemplate)
{
    presetrecord row = rowFor(1);
    std::memset(row.name, 'x', sizeof row.name);  // 24 characters, no terminator
    auto image = writePresetImage(row);
    EXPECT_EQ(image[41 + 12 + 23], 'x');  // the file keeps all 24 bytes
    presetrecord read{};
    ASSERT_EQ(
        decodePresetRecords(image.data() + 41, image.size() - 41, 45, false, rowFor(0), &read),
        ImageResult::Ok);
    // The reader gives up the 24th character for the terminator, which leaves 23.
    EXPECT_EQ(read.name[23], '\0');
    EXPECT_EQ(std::strlen(read.name), 23u);
    // Only the first value record: the rest keeps the template's values.
    presetrecord partial{};
    // A count of 2 means the name and id 0; the bytes of the other 43 records are still passed in
    // but must be ignored. Id 0 is 0.7 in the file and 0.1 in the template, and id 1 is 0.8
    // against 0.2, so the checks can tell the two sources apart.
    ASSERT_EQ(
        decodePresetRecords(image.data() + 41, image.size() - 41, 2, false, rowFor(8), &partial),
        ImageResult::Ok);
    EXPECT_EQ(partial.value[0], row.value[0]);
    EXPECT_EQ(partial.value[1], rowFor(8).value[1]);
}

TEST(ImageInput, MidiValuesOutOfRangeAreReportedAndLeftUnassigned)
{
    float cc[kParams];
    for (int id = 0; id < kParams; ++id) cc[id] = 0.25f;
    auto image = writeMidiImage(cc, 2.0);          // channel limited to 1.0 (OMNI) when written
    storeF32(image.data() + 41 + 24, 1.0f);        // id 0: 1.0 means unassigned
    storeF32(image.data() + 41 + 32 + 24, -0.5f);  // id 1: reported
    storeF32(image.data() + 41 + 64 + 24, std::nanf(""));  // id 2: reported
    // The last record sits at 41 + 32 * 43. Its channel of 2.0 must come out as 1.0 and must not
    // make the load fail.
    storeF32(image.data() + 41 + 32 * 43 + 28, 2.0f);      // last channel value out of range
    MidiImage midi;
    testing::internal::CaptureStderr();
    ASSERT_EQ(decodeMidiRecords(image.data() + 41, image.size() - 41, 44, false, &midi),
              ImageResult::Ok);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Invalid parameter 1 value -0.500000 on load of MIDI\n"), std::string::npos);
    EXPECT_NE(err.find("Invalid parameter NaN value nan on load of MIDI\n"), std::string::npos);
    // In memory a negative number stands for unassigned, whether the file said so with 1.0 or held
    // an unusable value.
    EXPECT_LT(midi.ccValue[0], 0.0f);
    EXPECT_LT(midi.ccValue[1], 0.0f);
    EXPECT_LT(midi.ccValue[2], 0.0f);
    EXPECT_FLOAT_EQ(midi.ccValue[3], 0.25f);
    EXPECT_TRUE(midi.hasChannel);
    EXPECT_EQ(midi.channelValue, 1.0f);

    // An image without records is valid, but as the channel comes with the records, hasChannel
    // stays false.
    MidiImage none;
    ASSERT_EQ(decodeMidiRecords(image.data() + 41, image.size() - 41, 0, false, &none),
              ImageResult::Ok);
    EXPECT_FALSE(none.hasChannel);
}

TEST(ImageOutput, MidiFilesWriteUnassignedParametersAsOneWithALine)
{
    float cc[kParams];
    for (int id = 0; id < kParams; ++id) cc[id] = float(999.5 / 129.0);
    cc[0] = 0.3f;
    testing::internal::CaptureStderr();
    const auto image = writeMidiImage(cc, std::nan(""));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Invalid parameter 1 value 7.748062 on save of MIDI\n"), std::string::npos);
    // Unlike the chunk, which keeps 7.748062, a MIDI file stores 1.0, and the reader takes that
    // for unassigned. Id 1's value is at 41 + 32 + 24 = 97.
    EXPECT_EQ(loadF32(image.data() + 41 + 32 + 24, false), 1.0f);
    EXPECT_FLOAT_EQ(loadF32(image.data() + 41 + 24, false), 0.3f);
    EXPECT_EQ(loadF32(image.data() + 41 + 28, false), 1.0f);  // NaN channel: OMNI
}
