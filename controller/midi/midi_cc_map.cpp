/*
 * Keeps two tables, the controller of each parameter and the parameter of each controller, plus
 * the normalized value of each assignment. attach and assignNormalized overwrite entries without
 * releasing what either side had before, so a caller has to detach first or run removeDuplicates
 * afterwards. The parameter table is the authority: removeDuplicates rebuilds the controller table
 * from it.
 */
#include "midi_cc_map.h"

#include <cmath>

namespace Korventon {

namespace {

bool isController(int64 c) { return c >= 0 && c < kNumMidiControllers; }

bool isUserParam(int64 p) { return p >= 0 && p < static_cast<int64>(kNumUserParams); }

// A float for any double: values beyond float's range are held at its ends.
float toFloat(double value)
{
    constexpr double kMax = 3.4028234663852886e38;
    // Converting a double beyond float's range is undefined, hence the clamp; a NaN fails both
    // comparisons and stays NaN.
    return static_cast<float>(value > kMax ? kMax : (value < -kMax ? -kMax : value));
}

}  // namespace

// The half puts the value mid-step, so float rounding cannot tip the floor in assignNormalized: cc
// 64 gives 64.5 / 129 = 0.5, and floor(129 * 0.5) is 64 again.
double ccToNormalized(int64 cc) { return (static_cast<double>(cc) + 0.5) / 129.0; }

double channelToNormalized(int64 channel) { return (static_cast<double>(channel) + 0.5) / 18.0; }

MidiCCMap::MidiCCMap() { clear(); }

void MidiCCMap::clear()
{
    for (int p = 0; p < static_cast<int>(kNumUserParams); ++p) {
        ccOfParam[p] = kMidiUnassigned;
        ccNorm[p] = kUnassignedCCNorm;
    }
    for (auto& entry : paramOfCC) entry = kMidiUnassigned;
}

void MidiCCMap::attach(int p, int c)
{
    if (!isUserParam(p) || !isController(c)) return;
    ccOfParam[p] = c;
    ccNorm[p] = static_cast<float>(ccToNormalized(c));
    paramOfCC[c] = p;
}

int64 MidiCCMap::detachParam(int p)
{
    if (!isUserParam(p)) return kMidiUnassigned;
    int64 old = ccOfParam[p];
    ccOfParam[p] = kMidiUnassigned;
    ccNorm[p] = kUnassignedCCNorm;
    if (isController(old)) paramOfCC[old] = kMidiUnassigned;
    return old;
}

void MidiCCMap::detachCC(int c)
{
    if (!isController(c)) return;
    int64 old = paramOfCC[c];
    paramOfCC[c] = kMidiUnassigned;
    if (isUserParam(old)) {
        ccOfParam[old] = kMidiUnassigned;
        ccNorm[old] = kUnassignedCCNorm;
    }
}

int64 MidiCCMap::ccOf(int p) const
{
    return isUserParam(p) ? static_cast<int64>(ccOfParam[p]) : kMidiUnassigned;
}

int64 MidiCCMap::paramOf(int c) const
{
    if (!isController(c)) return kMidiUnassigned;
    int64 p = paramOfCC[c];
    // After assignNormalized(p, 1.0) the old controller's entry still names p; the second test
    // hides that stale entry.
    if (!isUserParam(p) || !isController(ccOfParam[p])) return kMidiUnassigned;
    return p;
}

void MidiCCMap::assignNormalized(int p, double value)
{
    if (!isUserParam(p)) return;
    ccNorm[p] = toFloat(value);
    double c = std::floor(129.0 * value);
    // 1.0 gives 129 and -0.1 gives -13; these and a NaN fail the range test, so the cast only sees
    // 0..127.
    int64 cc = c >= 0.0 && c < kNumMidiControllers ? static_cast<int64>(c) : kMidiUnassigned;
    ccOfParam[p] = cc;
    if (isController(cc)) paramOfCC[cc] = p;
}

void MidiCCMap::setChannelNormalized(double value)
{
    double channel = std::floor(18.0 * value);
    // The negated test also sends a NaN to 0, OFF.
    if (!(channel >= 0.0)) channel = 0.0;
    if (channel > kMidiChannelOmni) channel = kMidiChannelOmni;
    midiChannel = static_cast<int64>(channel);
}

double MidiCCMap::channelNormalized() const { return channelToNormalized(midiChannel); }

void MidiCCMap::removeDuplicates()
{
    for (auto& entry : paramOfCC) entry = kMidiUnassigned;
    for (int p = 0; p < static_cast<int>(kNumUserParams); ++p) {
        int64 cc = ccOfParam[p];
        if (!isController(cc)) continue;
        // Ascending order picks the winner: if parameters 3 and 9 both hold cc 7, 3 keeps it and 9
        // is reset before the outer loop reaches it.
        for (int q = p + 1; q < static_cast<int>(kNumUserParams); ++q) {
            if (ccOfParam[q] == cc) {
                ccOfParam[q] = kMidiUnassigned;
                ccNorm[q] = kUnassignedCCNorm;
            }
        }
        paramOfCC[cc] = p;
    }
}

bool MidiCCMap::routes(int busIndex, int eventChannel, int cc) const
{
    // Read once, so every test below sees the same channel even if another thread changes it.
    int64 channel = midiChannel;
    if (channel == kMidiChannelOff || busIndex != 0 || !isController(cc)) return false;
    // Event channels count from 0, the setting from 1: setting 1 accepts event channel 0.
    return channel == kMidiChannelOmni || (eventChannel & 0x0F) == channel - 1;
}

}  // namespace Korventon
