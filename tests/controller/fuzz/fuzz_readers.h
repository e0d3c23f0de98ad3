#pragma once

// What every image reader target does with an input: check it as the plug-in
// checks an image of its kind, in both byte-order requests, decode an image
// that passes, and hold the decoders to their word: a decoder that refuses an
// image hands nothing back, and an image it takes, written again by the
// plug-in's writers, decodes to the very same.

#include "image_check.h"
#include "image_records.h"
#include "image_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Korventon {

using namespace Steinberg::Vst;

// Stops the run with what failed; libFuzzer keeps the input.
inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

inline presetrecord templateRow()
{
    presetrecord row{};
    row.name[0] = 'T';
    for (float& v : row.value) v = 0.5f;
    return row;
}

// A bank unlike the template, for the rows an image leaves alone.
struct StartBank {
    presetrecord rows[kNumPresets];
    StartBank()
    {
        for (int n = 0; n < kNumPresets; ++n) {
            rows[n] = presetrecord{};
            std::snprintf(rows[n].name, sizeof rows[n].name, "Start %d", n);
            for (size_t id = 0; id < Korventon::kNumUserParams; ++id)
                rows[n].value[id] = float((n + id) % 9) / 8.0f;
        }
    }
};

inline bool sameRows(const presetrecord* a, const presetrecord* b, size_t n)
{
    return std::memcmp(a, b, n * sizeof(presetrecord)) == 0;
}

// The assignment values a writer takes for what a decoder found: an
// unassigned parameter as the file's mark.
inline void assignmentValues(const MidiImage& midi, float (&out)[Korventon::kNumUserParams])
{
    for (size_t p = 0; p < Korventon::kNumUserParams; ++p)
        out[p] = midi.ccValue[p] >= 0.0f ? midi.ccValue[p] : 1.0f;
}

// An image without MIDI records leaves the channel at OMNI.
inline float channelOf(const MidiImage& midi) { return midi.hasChannel ? midi.channelValue : 1.0f; }

inline bool sameMidi(const MidiImage& a, const MidiImage& b)
{
    return std::memcmp(a.ccValue, b.ccValue, sizeof a.ccValue) == 0 && channelOf(a) == channelOf(b);
}

// An image a writer made, checked as a read one is.
struct WrittenImage {
    std::vector<uint8_t> bytes;
    Korventon::CheckedImage checked;

    WrittenImage(std::vector<uint8_t> written, uint8_t type) : bytes(std::move(written))
    {
        require(Korventon::checkImage(bytes.data(), bytes.size(), type, false, &checked) ==
                    Korventon::ImageCheck::Ok,
                "a written image passes the checks");
    }
    WrittenImage(const WrittenImage&) = delete;
    WrittenImage& operator=(const WrittenImage&) = delete;
};

inline void readBank(const Korventon::CheckedImage& image)
{
    static const StartBank start;
    static presetrecord rows[kNumPresets];
    std::memcpy(rows, start.rows, sizeof rows);
    if (decodeBankRecords(image.records, image.size, image.header.numRecords, image.swap,
                          templateRow(), rows) != ImageResult::Ok)
        return;
    const WrittenImage written(writeBankImage(rows, image.header.currentPreset), kBankImage);
    const Korventon::CheckedImage& again = written.checked;
    static presetrecord reread[kNumPresets];
    std::memcpy(reread, start.rows, sizeof reread);
    require(decodeBankRecords(again.records, again.size, again.header.numRecords, false,
                              templateRow(), reread) == ImageResult::Ok,
            "a written bank decodes");
    require(sameRows(rows, reread, kNumPresets), "a bank decodes as it was written");
    require(again.header.currentPreset == image.header.currentPreset,
            "a bank keeps its stored preset");
}

inline void readPreset(const Korventon::CheckedImage& image)
{
    presetrecord row;
    if (decodePresetRecords(image.records, image.size, image.header.numRecords, image.swap,
                            templateRow(), &row) != ImageResult::Ok)
        return;
    const WrittenImage written(writePresetImage(row), kPresetImage);
    const Korventon::CheckedImage& again = written.checked;
    presetrecord reread;
    require(decodePresetRecords(again.records, again.size, again.header.numRecords, false,
                                templateRow(), &reread) == ImageResult::Ok,
            "a written preset decodes");
    require(sameRows(&row, &reread, 1), "a preset decodes as it was written");
}

inline void readMidi(const Korventon::CheckedImage& image)
{
    MidiImage midi;
    midi.ccValue[3] = 0.25f;  // what a refused image must leave as it is
    const MidiImage before = midi;
    if (decodeMidiRecords(image.records, image.size, image.header.numRecords, image.swap, &midi) !=
        ImageResult::Ok) {
        require(sameMidi(midi, before) && midi.hasChannel == before.hasChannel,
                "a refused MIDI image hands nothing back");
        return;
    }
    float values[Korventon::kNumUserParams];
    assignmentValues(midi, values);
    const WrittenImage written(writeMidiImage(values, channelOf(midi)), kMidiImage);
    const Korventon::CheckedImage& again = written.checked;
    MidiImage reread;
    require(decodeMidiRecords(again.records, again.size, again.header.numRecords, false, &reread) ==
                ImageResult::Ok,
            "a written MIDI image decodes");
    require(sameMidi(midi, reread), "MIDI settings decode as they were written");
}

inline void readImage(const uint8_t* data, size_t size, uint8_t type)
{
    for (bool reversed : {false, true}) {
        Korventon::CheckedImage image;
        if (Korventon::checkImage(data, size, type, reversed, &image) != Korventon::ImageCheck::Ok)
            continue;
        if (type == kBankImage)
            readBank(image);
        else if (type == kPresetImage)
            readPreset(image);
        else
            readMidi(image);
    }
}

}  // namespace Korventon
