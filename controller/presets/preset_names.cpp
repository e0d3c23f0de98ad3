// Preset names and re-initialising a row.
#include "kvt_preset_system_controller3.h"

#include <cstring>

namespace Steinberg {
namespace Vst {

void KVTPresetSystemController3::setPresetName(const char* name)
{
    if (bank) setPresetName(name, static_cast<long>(bank->current));
}

void KVTPresetSystemController3::setPresetName(const char* name, long n)
{
    if (!bank || !name || !isPresetIndex(n)) return;
    char(&stored)[kPresetNameBytes] = bank->presets[n].name;
    // With 23 characters or more, strncpy writes no terminator; the zero left here in the last
    // byte ends the name. A 30-character name keeps its first 23.
    std::memset(stored, 0, sizeof stored);
    std::strncpy(stored, name, kPresetNameBytes - 1);
}

void KVTPresetSystemController3::getPresetName(char* out)
{
    if (bank) getPresetName(out, static_cast<long>(bank->current));
}

void KVTPresetSystemController3::getPresetName(char* out, long n)
{
    if (!bank || !out || !isPresetIndex(n)) return;
    std::memcpy(out, bank->presets[n].name, kPresetNameBytes);
    // out needs room for 25 bytes: the 24 of the stored field and this NUL.
    out[kPresetNameBytes] = '\0';
}

void KVTPresetSystemController3::initializePreset(long n)
{
    // Replaces the name too. Parameters keep their values until the row is applied.
    if (bank && isPresetIndex(n)) bank->presets[n] = bank->templateRecord;
}

bool KVTPresetSystemController3::isDummy(int) { return false; }

}  // namespace Vst
}  // namespace Steinberg
