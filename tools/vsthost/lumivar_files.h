#pragma once

// KVT Lumivar's bank (.kvb), preset (.kvt) and MIDI-settings (.kvm) files
// for a loaded KVT Lumivar: VST 2 has no call for handing a plug-in a file,
// so the file is merged into the plug-in's current chunk, which is then
// handed back as a whole.
#include <string>
#include <vector>

namespace Korventon {

// The bytes of a KVT Lumivar file, read as the plug-in reads its files: only a
// regular file within the plug-in's size limit, never waiting on a FIFO or a
// device. False, with the reason in error, for anything else.
bool readLumivarFile(const std::string& path, std::vector<unsigned char>& bytes,
                     std::string& error);

// chunk: the plug-in's current chunk; file: the file's bytes. On success
// chunk is the state with the file applied: a bank replaces every preset
// and selects preset 0, a preset replaces the current one, MIDI settings
// replace the controller map and channel. False, with the reason in error,
// for a file that is not one of these or does not read whole.
bool mergeLumivarFile(std::vector<unsigned char>& chunk, const std::vector<unsigned char>& file,
                      std::string& error);

}  // namespace Korventon
