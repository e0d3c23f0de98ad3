/*
 * Picks the help text for a control and copies it into the caller's buffer. Two tables hold the
 * texts: one for controls whose hint depends on the state of a parameter, one for fixed hints.
 * hintStateId names the parameter whose value writeParameterHint expects, and writeParameterHint
 * searches the state table before the fixed one. The buffer ends up with a new text, all zeros or
 * its old content, depending on the tag and the value.
 */
#include "parameter_hints.h"

#include "param_tag_table.h"
#include "params/parameter_text.h"
#include "params/variation_parameter.h"

#include <cstdio>
#include <cstring>

namespace Korventon {

using Steinberg::int32;

namespace {

// How a hint's state value picks its text.
enum class StateRule {
    // Rounds to the nearest text: with lastIndex 5, a value of 0.4 gives int(2.5) = 2, the V2
    // text; with lastIndex 1, a value of 0.5 already gives 1.
    Choice,  // texts[int(lastIndex * v + 0.5)]
    // Needs three texts in that order, since the index comes from variationModeIndex and not from
    // lastIndex.
    Mode,    // texts[mode] with the variation modes' rule: B D, Link, L R
};

// A hint that follows a parameter. The parameter need not be the control itself: the Lever's text
// depends on the Lever Mode, the chorus mix text on the vibrato mode, and the texts of the eight
// pair controls on the link mode.
struct StateHint {
    int32 tag;
    ParamID stateId;
    StateRule rule;
    // The highest usable index into texts. A row with fewer than six texts leaves null pointers
    // behind them, so writeParameterHint must check the index against this before it copies.
    int lastIndex;
    // Six is the size of the longest rows, the ones for the vibrato modes; a longer row needs a
    // larger array.
    const char* texts[6];
};

// clang-format off
const StateHint kStateHints[] = {
    {kBypassId, kBypassId, StateRule::Choice, 1,
     {"Bypass - click to bypass all processing inside the plug-in",
      "Bypass - click to turn off bypass and enable all processing inside the plug-in"}},
    // The ON text carries the tempo, see syncOnHint.
    {kSyncId, kSyncId, StateRule::Choice, 1, {"Tempo Sync - currently OFF, click to enable", ""}},
    {kLinkModeId, kLinkModeId, StateRule::Mode, 2,
     {"Mode - BD mode: speeds/inertia params are set in BASE/DEVIATION pairs",
      "Mode - Link mode: speeds/inertia params are LR values with a constant ratio (linked)",
      "Mode - LR mode: speeds/inertia params are separate values (LEFT/RIGHT)"}},
    {kQualityId, kQualityId, StateRule::Choice, 2,
     {"Currently selected configuration: B3 (original Scanner)",
      "Currently selected configuration: High Resolution (smoother)",
      "Currently selected configuration: SMOOTH (continuous modulation)"}},
    {kChorusMixId, kVibratoModeId, StateRule::Choice, 5,
     {"Chorus mix - no effect in the Vibrato (V) modes",
      "Controls the ratio between the wet (vibrato) signal and the dry signal",
      "Chorus mix - no effect in the Vibrato (V) modes",
      "Controls the ratio between the wet (vibrato) signal and the dry signal",
      "Chorus mix - no effect in the Vibrato (V) modes",
      "Controls the ratio between the wet (vibrato) signal and the dry signal"}},
    {kVibratoModeId, kVibratoModeId, StateRule::Choice, 5,
     {"Mode selector - currently selected: V1 (light vibrato)",
      "Mode selector - currently selected: C1 (light chorus)",
      "Mode selector - currently selected: V2 (moderate vibrato)",
      "Mode selector - currently selected: C2 (moderate chorus)",
      "Mode selector - currently selected: V3 (deep vibrato)",
      "Mode selector - currently selected: C3 (deep chorus)"}},
    {kLeverId, kLeverModeId, StateRule::Choice, 2,
     {"Lever - sets the scanner speed from SLOW to FAST, continuously",
      "Lever - sets the scanner speed to either SLOW (in the lower half) or FAST (upper half)",
      "Lever - sets the scanner speed to either SLOW, STOP or FAST"}},
    {kSpeedButtonId, kSpeedModeId, StateRule::Choice, 2,
     {"Speed button - when pressed, sets the lever to FAST, when released, sets it to SLOW",
      "Speed button - when pressed, sets the lever to SLOW, when released, sets it to FAST",
      "Speed button - sets the lever to SLOW/FAST depending on the position of the lever"}},
    // The pair parameters, by the face the Mode shows.
    {kFastLeftBaseId, kLinkModeId, StateRule::Mode, 2,
     {"Controls the base frequency of the FAST rotation for both channels",
      "Controls the FAST rotation frequency for both channels (right channel is linked)",
      "Controls the FAST rotation frequency for the left channel"}},
    {kFastRightDeviationId, kLinkModeId, StateRule::Mode, 2,
     {"Controls the FAST rotation frequency deviation for both channels",
      "Controls the FAST rotation frequency for both channels (left channel is linked)",
      "Controls the FAST rotation frequency for the right channel"}},
    {kAccelLeftBaseId, kLinkModeId, StateRule::Mode, 2,
     {"Controls the base acceleration time (for both channels)",
      "Sets the acceleration time for both channels (right channel is linked)",
      "Sets the acceleration time for the left channel"}},
    {kAccelRightDeviationId, kLinkModeId, StateRule::Mode, 2,
     {"Controls the deviation of the acceleration time (for both channels)",
      "Sets the acceleration time for both channels (left channel is linked)",
      "Sets the acceleration time for the right channel"}},
    {kDecelLeftBaseId, kLinkModeId, StateRule::Mode, 2,
     {"Controls the base deceleration time (for both channels)",
      "Sets the deceleration time for both channels (right channel is linked)",
      "Sets the deceleration time for the left channel"}},
    {kDecelRightDeviationId, kLinkModeId, StateRule::Mode, 2,
     {"Controls the deviation of the deceleration time (for both channels)",
      "Sets the deceleration time for both channels (left channel is linked)",
      "Sets the deceleration time for the right channel"}},
    {kSlowLeftBaseId, kLinkModeId, StateRule::Mode, 2,
     {"Controls the base frequency of the SLOW rotation for both channels",
      "Controls the SLOW rotation frequency for both channels (right channel is linked)",
      "Controls the SLOW rotation frequency for the left channel"}},
    {kSlowRightDeviationId, kLinkModeId, StateRule::Mode, 2,
     {"Controls the SLOW rotation frequency deviation for both channels",
      "Controls the SLOW rotation frequency for both channels (left channel is linked)",
      "Controls the SLOW rotation frequency for the right channel"}},
};
// clang-format on

struct FixedHint {
    // Must not also appear in kStateHints, which is searched first and would hide this text.
    int32 tag;
    const char* text;
};

// Shared by the FAST and the SLOW spread, whose controls get the same text.
const char kSpreadHint[] =
    "Controls the scanner position phase offset between the L channel and the R channel";

const FixedHint kFixedHints[] = {
    {kTremoloId, "Controls the amount of the tremolo effect in the scanner emulation"},
    {kHiEqId, "Controls the high-frequency response (brightness) of the scanner"},
    {kStopId, "Stop button - turns the scanner motor off/on"},
    {kInGainId, "Controls the scanner input gain"},
    {kInWidthId, "Sets the input width (values >100% widen the stereo image)"},
    {kDriveId, "Controls the non-linear behavior (saturation) of the scanner emulation"},
    {kVibratoLpfId,
     "Sets the cutoff freq of the low-pass filter processing the output of the scanner"},
    {kOutWidthId,
     "Sets the stereo width of the output signal (values >100% widen the stereo image)"},
    {kOutGainId, "Controls the master output gain"},
    {kFastRandomDepthId,
     "Sets the base value of the FAST random speed modulation depth (for both channels)"},
    {kFastRandomDifferenceId,
     "Sets the amount of difference in the FAST random speed modulation in both channels"},
    {kFastSpreadId, kSpreadHint},
    {kSlowRandomDepthId,
     "Sets the base value of the SLOW random speed modulation depth (for both channels)"},
    {kSlowRandomDifferenceId,
     "Sets the amount of difference in the SLOW random speed modulation in both channels"},
    {kSlowSpreadId, kSpreadHint},
    {kLeverModeId, "Lever Mode - changes the behavior of the Lever"},
    {kSpeedModeId, "Speed Mode - changes the behavior of the Speed button"},
    {kPhaseDifferenceOutParamId,
     "Indicates the rotational phase difference between the left channel and the right channel"},
    {kV1LabelTag, "Click this label to set the scanner mode to V1 (light vibrato)"},
    {kC1LabelTag, "Click this label to set the scanner mode to C1 (light chorus)"},
    {kV2LabelTag, "Click this label to set the scanner mode to V2 (moderate vibrato)"},
    {kC2LabelTag, "Click this label to set the scanner mode to C2 (moderate chorus)"},
    {kV3LabelTag, "Click this label to set the scanner mode to V3 (deep vibrato)"},
    {kC3LabelTag, "Click this label to set the scanner mode to C3 (deep chorus)"},
    {kAboutBoxTag, "Click to display the about box"},
    {kHintsButtonTag, "Enable/disable hints"},
    {kPresetArrowsTag,
     "Click the left/right arrow to switch to the prev/next preset from the list"},
    {kLoadBankTag, "Click to load a bank file"},
    {kSaveBankTag, "Click to save a bank file"},
    {kLoadPresetTag, "Click to load a preset file"},
    {kSavePresetTag, "Click to save a preset file"},
    {kCCDisplayTag, "Displays the currently assigned MIDI CC when hovering over a control"},
    {kLearnTag, "MIDI Learn - click to link a plug-in control to a MIDI controller"},
    {kLoadMidiTag, "Click to load MIDI settings from a file"},
    {kSaveMidiTag, "Click to save MIDI settings to a file"},
    {kDefaultMidiTag,
     "Click to save the current MIDI settings as default (Ctrl/Cmd-click to reset the default)"},
    {kForgetTag, "MIDI Forget - click to unlink a plug-in control from a MIDI controller"},
    {kMidiChannelParamId,
     "MIDI Channel - allows you to select the MIDI channel to receive MIDI CC messages from"},
    {kPresetMenuTag,
     "Click to see the pop-up menu of all the presets in the currently loaded bank"},
    {kDefaultBankTag,
     "Click to save the current bank as default (Ctrl/Cmd-click to reset the default)"},
    {kDefaultPresetTag,
     "Click to save the current preset as default (Ctrl/Cmd-click to reset the default)"},
    {kStoreATag, "Click to save the current preset in the A slot (saved on disk)"},
    {kStoreBTag, "Click to save the current preset in the B slot (saved on disk)"},
    {kRecallATag, "Click to recall the current preset from the A slot (saved on disk)"},
    {kRecallBTag, "Click to recall the current preset from the B slot (saved on disk)"},
    {kManualTag, "Click to open the KVT Lumivar Operation Manual"},
};

// The bar's tags that no control carries leave the buffer as it was.
bool keepsText(int32 tag) { return tag == kSpareBarTag || tag == kMidiResetTag; }

// The result points into the static table, so it stays valid and must not be freed. Null means
// that the tag has no state-dependent text, not that it has no hint at all.
const StateHint* findStateHint(int32 tag)
{
    for (const StateHint& hint : kStateHints) {
        if (hint.tag == tag) return &hint;
    }
    return nullptr;
}

const char* findFixedHint(int32 tag)
{
    for (const FixedHint& hint : kFixedHints) {
        if (hint.tag == tag) return hint.text;
    }
    return nullptr;
}

// Turns the state value into an index by the row's rule. The result is not guaranteed to fit the
// row: the caller must compare it with 0 and lastIndex before using it.
int stateIndex(const StateHint& hint, double value)
{
    // variationModeIndex is asked only for values that isNormalized accepts; the others give -1,
    // which leaves the buffer unchanged.
    if (hint.rule == StateRule::Mode)
        return KVT::isNormalized(value) ? KVT::variationModeIndex(value) : -1;
    return KVT::choiceIndex(value, hint.lastIndex);
}

// text must have room for kHintTextSize bytes, since all of them are written whatever the length
// of the hint.
void copyHint(const char* hint, char* text)
{
    std::memset(text, 0, kHintTextSize);
    // Copies at most one byte less than the buffer holds, so the last zero from memset stays as
    // the terminator and a longer hint is cut off.
    std::strncpy(text, hint, kHintTextSize - 1);
}

}  // namespace

// For the chorus mix this is the vibrato mode's id, for the Tempo Sync control its own. -1 means
// that the hint does not depend on a value: the tag has a fixed text or none.
int32 hintStateId(int32 tag)
{
    const StateHint* hint = findStateHint(tag);
    return hint ? static_cast<int32>(hint->stateId) : -1;
}

// stateValue is the value of the parameter that hintStateId names, and tempo matters only for the
// ON text of Tempo Sync; for a fixed hint both are ignored.
void writeParameterHint(int32 tag, double stateValue, double tempo, char* text)
{
    // Must come before the lookups: these tags are in neither table, so the last branch would
    // clear the text.
    if (keepsText(tag)) return;
    if (const StateHint* hint = findStateHint(tag)) {
        int index = stateIndex(*hint, stateValue);
        // An index outside the row keeps the text that is already in the buffer, unlike an unknown
        // tag, which empties it.
        if (index < 0 || index > hint->lastIndex) return;
        // Formatted here and not taken from the table because the tempo is known only at the call;
        // 120 gives [BPM: 120.00].
        if (tag == kSyncId && index == 1) {
            // Cleared in full as in copyHint, so that no bytes of an older, longer text remain
            // behind the terminator.
            std::memset(text, 0, kHintTextSize);
            std::snprintf(text, kHintTextSize,
                          "Tempo Sync - currently ON [BPM: %.2f], click to disable", tempo);
            return;
        }
        copyHint(hint->texts[index], text);
        return;
    }
    // A tag found in neither table blanks the buffer, so that the text of another control does not
    // stay in it.
    if (const char* fixed = findFixedHint(tag))
        copyHint(fixed, text);
    else
        std::memset(text, 0, kHintTextSize);
}

}  // namespace Korventon
