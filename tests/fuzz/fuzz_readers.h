#pragma once

// What every image reader target does with an input: read it as an image of
// its kind, in both byte-order requests, and decode it into a scratch copy.

#include "image_records.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace kvt_fuzz {

using namespace Steinberg::Vst;

inline presetrecord templateRow()
{
    presetrecord row{};
    row.name[0] = 'T';
    for (float& v : row.value) v = 0.5f;
    return row;
}

inline void readImage(const uint8_t* data, size_t size, uint8_t type)
{
    for (bool reversed : {false, true}) {
        newpresetheader header;
        bool swap = false;
        if (!readImageHeader(data, size, reversed, &header, &swap) || header.type != type) continue;
        const uint8_t* records = data + kImageHeaderBytes;
        const size_t length = size - kImageHeaderBytes;
        if (type == kBankImage) {
            static presetrecord rows[kNumPresets];
            decodeBankRecords(records, length, header.numRecords, swap, templateRow(), rows);
        } else if (type == kPresetImage) {
            presetrecord row;
            decodePresetRecords(records, length, header.numRecords, swap, templateRow(), &row);
        } else {
            MidiImage midi;
            decodeMidiRecords(records, length, header.numRecords, swap, &midi);
        }
    }
}

}  // namespace kvt_fuzz
