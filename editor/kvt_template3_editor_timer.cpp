/*
 * On each tick of the VSTGUI timer this code brings the editor's views up to date. Values posted
 * by other threads are applied first, then the LEDs and the phase indicator move towards them, the
 * hints button follows its flag, and the hint line is written last. A MIDI learn message takes the
 * line before a hover hint does, and the web address fills it when neither applies. The two
 * writers share hintTimestamp, the tick count from which the age of a learn result or a hint is
 * measured.
 */
#include "kvt_template3_editor.h"

#include "param_tag_table.h"
#include "midi/midi_cc_map.h"
#include "template_controller3.h"

#include "buttons/kvt_on_off3_button.h"
#include "buttons/kvt_on_off_button.h"
#include "displays/ckvt_hit_hint_label.h"
#include "displays/led_movie_bitmap.h"
#include "knobs/c_continuous_anim_knob3.h"

#include "vstgui/cframe.h"
#include "vstgui/cvstguitimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Steinberg {
namespace Vst {

using namespace Korventon;
using namespace VSTGUI;

namespace {

const CColor kPromptColour(155, 155, 0, 255);
const CColor kAttachedColour(0, 155, 0, 255);
const CColor kDetachedColour(180, 0, 0, 255);
const CColor kHintColour(255, 255, 255, 180);

// How long a result stays after the last prompt, and a hint before the address returns.
constexpr uint32 kResultMs = 3001;
// Shorter than kResultMs: when a learn result expires it is already older than this, so the
// address can follow it without a blank spell between.
constexpr uint32 kHintMs = 3000;
// Share of the remaining distance covered per tick: on the way from 0 to 1 the indicator stands at
// 0.93 after one tick and at 0.9951 after two.
constexpr double kPhaseApproach = 0.93;

constexpr size_t kTextSize = 129;
constexpr size_t kNameSize = 65;

}  // namespace

const char* const KVTTemplate3Editor::kWebPageAddress = "https://www.korventon.com/lumivar";
const char* const KVTTemplate3Editor::kWebAddressText = "www.korventon.com";

CMessageResult KVTTemplate3Editor::notify(CBaseObject* sender, IdStringPtr message)
{
    if (message == CVSTGUITimer::kMsgTimer && frame) {
        // What other threads reported since the last tick reaches the views here.
        pendingViews.take([this](uint32 tag, double value) { applyToViews(tag, value); });
        // animateReportedValues() reads bypassButton without a check of its own, so this test must
        // stay ahead of it.
        if (bypassButton && statorsPresent.load()) {
            animateReportedValues();
            followHintsFlag();
            writeHintLine();
        }
    }
    // The timer message is passed on as well, so the base class still gets its own ticks.
    return KVTPresetSystemEditor3::notify(sender, message);
}

void KVTTemplate3Editor::animateReportedValues()
{
    // Rounds to the nearest state: 0.5 counts as bypassed, 0.49 does not.
    const bool bypassed = static_cast<int32>(bypassButton->getValue() + 0.5f) != 0;
    if (bypassed) {
        phaseTarget = 0.0f;
        // The stored weights are cleared, not merely hidden, so the LEDs stay dark after bypass
        // until new weights are stored.
        for (int i = 0; i < kLedCount; ++i) statorLeft[i] = statorRight[i] = 0.0f;
    }
    if (phaseIndicator) {
        const float distance = phaseTarget - phaseAlpha;
        phaseAlpha = static_cast<float>(phaseAlpha + distance * kPhaseApproach);
        phaseIndicator->setAlphaValue(phaseAlpha);
        phaseIndicator->setDirty(true);
    }
    for (int i = 0; i < kLedCount; ++i) {
        LEDMovieBitmap* led = statorLeds[i];
        if (!led) continue;
        if (bypassed) {
            led->setAlphaValue(0.0f);
            continue;
        }
        const double right = statorRight[i];
        const double left = statorLeft[i];
        // Weights below zero would make the root undefined.
        const double sum = std::clamp((right + left) * 1.4, 0.0, 1.0);
        // The fourth root lifts faint weights: a sum of 0.0625 already gives an alpha of 0.5.
        led->setAlphaValue(static_cast<float>(std::pow(sum, 0.25)));
        // The value shows the balance of the two sides. Equal weights give 0.5, a difference of
        // -0.25 gives 0 and one of 0.25 gives 1; larger differences overshoot these ends by less
        // than 0.002.
        const double x = ((2.0 * (right - left) + 0.5) - 0.5) * 6.28318530718;
        led->setValue(static_cast<float>((std::tanh(x) + 0.99627207622075) * 0.50187093659));
    }
    if (typeKnob) typeKnob->setDirty(true);
}

void KVTTemplate3Editor::followHintsFlag()
{
    const float shown = bHintsOn ? 1.0f : 0.0f;
    if (hintsButton && hintsButton->getValue() != shown) hintsButton->setValue(shown);
}

void KVTTemplate3Editor::writeHintLine()
{
    const int32 buttons = frame->getCurrentMouseButtons() & kButtonMask;
    CPoint where;
    // Without a mouse position the line keeps its text for this tick, learn messages included.
    if (!frame->getCurrentMouseLocation(where)) return;
    CView* view = frame->getViewAt(where, false, false);
    const uint32 now = frame->getTicks();
    if (!writeLearnMessage(now)) writeHoverHint(now, buttons, view);
}

// Returns true when the learn state claims the line, which keeps writeHoverHint() from running in
// the same tick. A running learn is looked at before a running forget, and both before the result
// of a finished one.
bool KVTTemplate3Editor::writeLearnMessage(uint32 now)
{
    TemplateController3* c = templateController();
    if (!c) return false;
    MidiLearnState& learn = c->midiLearn;
    char text[kTextSize] = {};
    char name[kNameSize] = {};
    if (learn.learning) {
        const int64 picked = learn.learnParam;
        if (picked == kNothingPicked) {
            showHint("MIDI Learn - please move a plug-in control to attach", kPromptColour, true);
            return true;
        }
        c->getParameterVerboseName(static_cast<int32>(picked), name);
        const int64 cc = c->getMidiCC(static_cast<int>(picked));
        char assigned[24] = {};
        // A text too long for the hint line is cut; snprintf always ends it.
        if (cc != kMidiUnassigned &&
            std::snprintf(assigned, sizeof assigned, "(CC#%lld)", static_cast<long long>(cc)) < 0)
            assigned[0] = '\0';
        if (std::snprintf(text, sizeof text,
                          "MIDI Learn for: %s%s - now please move a MIDI controller...", name,
                          assigned) < 0)
            text[0] = '\0';
        showHint(text, kPromptColour, true);
        hintTimestamp = static_cast<int32>(now);
        return true;
    }
    if (learn.forgetting) {
        showHint("MIDI Forget - please move a plug-in control or a MIDI controller to detach",
                 kPromptColour, true);
        hintTimestamp = static_cast<int32>(now);
        return true;
    }
    const int32 message = learn.learnMessage;
    if (message != kDetachedMessage && message != kAttachedMessage) return false;
    c->getParameterVerboseName(static_cast<int32>(learn.messageParam), name);
    const int64 cc = learn.messageCC;
    const bool detached = message == kDetachedMessage;
    const bool dropped =
        detached ? static_cast<int32>(cc) == kMidiUnassigned : cc == kNothingPicked;
    // A result with no controller to name is discarded unshown.
    if (dropped) {
        learn.learnMessage = kNoLearnMessage;
        return true;
    }
    if (detached) {
        std::snprintf(text, sizeof text,
                      "MIDI Forget - successfully detached parameter: %s from CC#%d", name,
                      static_cast<int32>(cc));
    } else {
        std::snprintf(text, sizeof text,
                      "MIDI Learn - successfully attached parameter: %s to CC#%lld", name,
                      static_cast<long long>(cc));
    }
    showHint(text, detached ? kDetachedColour : kAttachedColour, true);
    // Unsigned subtraction keeps the age right when the tick counter wraps: a stamp of 0xFFFFFF00
    // and a count of 0x100 give 512.
    if (now - static_cast<uint32>(hintTimestamp) >= kResultMs) learn.learnMessage = kNoLearnMessage;
    return true;
}

void KVTTemplate3Editor::writeHoverHint(uint32 now, int32 buttons, CView* view)
{
    // While a button is held hoverTag keeps its value, so a knob's hint stays during a drag that
    // leaves the knob.
    if (buttons == 0) {
        auto* control = dynamic_cast<CControl*>(view);
        hoverTag = control ? control->getTag() : view ? -1 : kNoViewTag;
    }
    // As an unsigned number the -1 of a view that is no control becomes the largest value, so one
    // comparison rejects it too.
    if (static_cast<uint32>(hoverTag) <= kLastHintedTag && bHintsOn) {
        if (hoverTag == kHintLineTag) {
            showHint(kWebAddressText, kHintColour, false);
            return;
        }
        char hint[kTextSize] = {};
        if (TemplateController3* c = templateController()) c->getParameterHint(hoverTag, hint);
        showHint(hint, kHintColour, true);
        hintTimestamp = static_cast<int32>(now);
        return;
    }
    if (!hintLine) return;
    // With hints on, the line is blank for up to 3000 ms after the last hint before the address
    // returns; with hints off the address shows at once.
    if (now - static_cast<uint32>(hintTimestamp) > kHintMs || !bHintsOn) {
        showIdleText(kWebAddressText);
        hintTimestamp = 0;
    } else {
        showIdleText("");
    }
}

void KVTTemplate3Editor::showIdleText(const char* text)
{
    if (!hintLine || std::strcmp(hintLine->getText(), text) == 0) return;
    // The colour first: still in guide mode, the label shows it at once, so the text of a
    // learn result does not keep the result's colour.
    hintLine->setNormalFontColor(kHintColour);
    hintLine->setGuideMode(false);
    hintLine->setText(text);
    hintLine->setStyle(0);
    hintLine->invalid();
}

void KVTTemplate3Editor::showHint(const char* text, const CColor& colour, bool guideMode)
{
    // An unchanged text ends here, which spares a repaint on every tick. A call that differs only
    // in colour or guide mode therefore changes nothing.
    if (!hintLine || std::strcmp(hintLine->getText(), text) == 0) return;
    hintLine->setGuideMode(guideMode);
    hintLine->setNormalFontColor(colour);
    hintLine->setStyle(0);
    hintLine->setText(text);
    hintLine->invalid();
}

}  // namespace Vst
}  // namespace Steinberg
