/*
 * Carries values both ways between the controller and the views. Incoming values enter at
 * setParameter: what the processor reports is stored for the timer, and other values go straight
 * to the views on the UI thread or wait in pendingViews when they come from another thread. User
 * actions enter at valueChanged, which passes them to the controller and the host and turns label
 * and Speed presses into moves of other parameters. View pointers are null while the editor is
 * closed, so the helpers test them before use.
 */
#include "kvt_template3_editor.h"

#include "param_tag_table.h"
#include "params/percent_parameters.h"
#include "template_controller3.h"
#include "web_link.h"

#include "buttons/c_click_kick_button.h"
#include "buttons/kvt_on_off_button.h"
#include "buttons/scanner_empty_button.h"
#include "displays/c_scanner_param_display.h"
#include "knobs/c_anim_knob3.h"
#include "knobs/c_continuous_anim_knob3.h"
#include "switches/ckvt_click_switch.h"
#include "switches/ckvt_horizontal_switch_scan.h"
#include "switches/kvt_vertical_switch.h"

#include "vstgui/cfont.h"
#include "vstgui/cframe.h"

#include <cmath>

namespace Steinberg {
namespace Vst {

using namespace Korventon;
using namespace VSTGUI;

namespace {

int32 position(double value) { return static_cast<int32>(2.0 * value + 0.5); }

void setAndDirty(CControl* control, double value)
{
    if (!control) return;
    control->setValue(static_cast<float>(value));
    control->setDirty(true);
}

// Leaves out the dirty mark that setAndDirty adds, so a redraw is up to the control or the caller.
void setOnly(CControl* control, double value)
{
    if (control) control->setValue(static_cast<float>(value));
}

// The values the mode labels select, in tag order V1, C1, V2, C2, V3, C3.
constexpr float kLabelModes[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// Whether a display shows its parameter's "B3" factory setting.
bool atFactoryValue(uint32 tag, double value)
{
    switch (tag) {
    case kQualityId:
        return position(value) == 0;
    case kTremoloId:
        return KVT::TremoloModeParameter::atB3(value);
    case kHiEqId:
        return KVT::EQModeParameter::atB3(value);
    case kChorusMixId:
        return KVT::ChorusMixParameter::atB3(value);
    default:
        return false;
    }
}

}  // namespace

void updateKnobAndDisplay(CControl* knob, CControl* display, double value)
{
    if (!knob) return;
    setAndDirty(knob, value);
    setAndDirty(display, value);
}

bool KVTTemplate3Editor::onUiThread() const
{
    return uiThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void KVTTemplate3Editor::setParameter(uint32 tag, double value)
{
    // Reported values are tested for first because they go into atomics from whatever thread
    // calls, and so need neither the thread test nor the mailbox.
    if (tag >= kPhaseLockOutParamId && tag < kStatorWeightsRightOutParamId + kNumStatorWeights) {
        storeReportedValue(tag, value);
        return;
    }
    if (!onUiThread()) {
        pendingViews.post(tag, value);
        return;
    }
    // An older value still waiting for this tag would otherwise replace the newer one when the
    // mailbox is next emptied.
    pendingViews.drop(tag);
    applyToViews(tag, value);
}

// A tag's distance from the first tag of its channel is the array index: the first left tag plus 3
// fills statorLeft[3]. The left range is taken to end where the right one begins, so it must not
// span more than kLedCount tags. Other tags in the reported range are ignored.
void KVTTemplate3Editor::storeReportedValue(uint32 tag, double value)
{
    if (tag == kPhaseDifferenceOutParamId) {
        phaseTarget = static_cast<float>(value);
    } else if (tag >= kStatorWeightsLeftOutParamId && tag < kStatorWeightsRightOutParamId) {
        if (statorsPresent.load(std::memory_order_relaxed))
            statorLeft[tag - kStatorWeightsLeftOutParamId] = static_cast<float>(value);
    } else if (tag >= kStatorWeightsRightOutParamId &&
               tag < kStatorWeightsRightOutParamId + kNumStatorWeights) {
        if (statorsPresent.load(std::memory_order_relaxed))
            statorRight[tag - kStatorWeightsRightOutParamId] = static_cast<float>(value);
    }
}

// Skips empty slots, so it also works on the half-filled array while buildKnobs runs. Twins are
// not searched; they are reached through twinOf. Gives -1 when no knob carries the tag.
int KVTTemplate3Editor::knobIndexOf(uint32 tag) const
{
    for (int i = 0; i < kKnobCount; ++i) {
        if (knobs[i] && static_cast<uint32>(knobs[i]->getTag()) == tag) return i;
    }
    return -1;
}

// Must run on the UI thread, since it touches the views directly.
void KVTTemplate3Editor::applyToViews(uint32 tag, double value)
{
    KVTPresetSystemEditor3::setParameter(tag, value);
    switch (tag) {
    case kBypassId:
        setOnly(bypassButton, value);
        return;
    case kSyncId:
        setAndDirty(syncButton, value);
        return;
    case kLinkModeId:
        showMode(value);
        return;
    case kVibratoModeId:
        setAndDirty(typeKnob, value);
        selectModeLabel(value);
        return;
    case kLeverId:
        // The Speed button shows the lever's side without a gesture of its own.
        setOnly(speedButton, value);
        applyStopOverride(value);
        setOnly(lever, value);
        return;
    case kSpeedButtonId:
        setOnly(speedButton, value);
        return;
    case kStopId:
        setOnly(stopButton, value);
        // Only the Stop value came in, so the lever's position is asked of the controller.
        applyStopOverride(controllerValue(kLeverId));
        return;
    case kLeverModeId:
        // applyStopOverride reads leverModeIndex, so the index has to change first.
        leverModeIndex = position(value);
        setOnly(leverModeSwitch, value);
        applyStopOverride(controllerValue(kLeverId));
        return;
    case kSpeedModeId:
        setOnly(speedModeSwitch, value);
        applySpeedMode(value);
        return;
    default:
        break;
    }
    const int knob = knobIndexOf(tag);
    if (knob < 0) return;
    highlightFactoryValue(tag, value);
    setAndDirty(knobs[knob], value);
    setAndDirty(displays[knob], value);
    // The twin follows even while hidden, so showMode can swap the two without setting values.
    if (twinOf[knob] >= 0) setAndDirty(twinKnobs[twinOf[knob]], value);
}

void KVTTemplate3Editor::showMode(double value)
{
    // True up to 0.5: a value of 0.5 gives 1.0 and then 1, while 1 gives 0.5 and then 0. Going
    // through float lets a value a hair above 0.5, such as 0.50000001, still count as 0.5.
    const bool twins = static_cast<int32>(static_cast<float>(1.5 - value)) != 0;
    for (int i = 0; i < kKnobCount; ++i) {
        if (twinOf[i] < 0 || !knobs[i] || !twinKnobs[twinOf[i]]) continue;
        knobs[i]->setVisible(!twins);
        twinKnobs[twinOf[i]]->setVisible(twins);
    }
    setAndDirty(modeSwitch, value);
    if (!frame) return;
    currentBackground = position(value) == 2 ? backgroundBD : backgroundNormal;
    frame->setBackground(currentBackground);
    frame->invalid();
}

void KVTTemplate3Editor::highlightFactoryValue(uint32 tag, double value)
{
    // Relies on the highlighted parameters having consecutive tags, with Quality first and Chorus
    // Mix last.
    if (tag < kQualityId || tag > kChorusMixId) return;
    const int knob = knobIndexOf(tag);
    CScannerParamDisplay* display = knob < 0 ? nullptr : displays[knob];
    if (!display) return;
    const bool highlighted = atFactoryValue(tag, value);
    const int32 state =
        highlighted ? CScannerParamDisplay::kHighlighted : CScannerParamDisplay::kHighlightNormal;
    if (display->highlightState == state) return;
    display->setFont(highlighted ? gNormalFontSmall : gNormalFontVerySmall);
    // Offsets start from homeRect and not from the current place, so repeated switches do not add
    // up: with a home top of 100 the display sits at 99 when highlighted and at 101 otherwise.
    CRect place(display->homeRect);
    place.offset(0, highlighted ? -1 : 1);
    display->setViewSize(place, true);
    display->setDirty(true);
    display->highlightState = state;
}

void KVTTemplate3Editor::selectModeLabel(double value)
{
    for (ScannerEmptyButton* label : modeLabels) {
        if (!label) return;
    }
    // Rounds to the label's index: 0.4 gives 2.5 and so 2, the third label, V2.
    const int32 selected = static_cast<int32>(5.0 * value + 0.5);
    for (int i = 0; i < kLabelCount; ++i) modeLabels[i]->setValue(i == selected ? 1.0f : 0.0f);
    for (ScannerEmptyButton* label : modeLabels) label->setDirty(true);
}

void KVTTemplate3Editor::applyStopOverride(double leverValue)
{
    // Needs the lever mode at its third position and the lever in its middle step, from 0.25 up to
    // just below 0.75.
    if (stopButton)
        stopButton->setDisplayActiveOverride(leverModeIndex == 2 && position(leverValue) == 1);
}

void KVTTemplate3Editor::applySpeedMode(double value)
{
    if (!speedButton) return;
    const int32 mode = position(value);
    // Steps 0 and 1 share the momentary button; they differ in pressSpeedButton, which reverses
    // the press for step 1.
    if (mode == 0 || mode == 1)
        speedButton->setMode(CClickKickButton::kMomentaryMode);
    else if (mode == 2)
        speedButton->setMode(CClickKickButton::kToggleMode);
}

void KVTTemplate3Editor::valueChanged(CControl* control)
{
    if (!control) return;
    const int32 tag = control->getTag();
    const double value = control->getValue();
    KVTPresetSystemEditor3::valueChanged(control);
    EditController* c = getController();
    if (c && tag >= 0 && tag < kNumUserParams) {
        c->setParamNormalized(static_cast<ParamID>(tag), value);
        c->performEdit(static_cast<ParamID>(tag), value);
    }
    TemplateController3* tc = templateController();
    if (tag >= kV1LabelTag && tag <= kC3LabelTag) {
        if (tc) tc->setParamAuto(kVibratoModeId, kLabelModes[tag - kV1LabelTag]);
    } else if (tag == kHintsButtonTag) {
        bHintsOn = static_cast<int32>(value + 0.5) != 0;
    } else if (tag == kHintLineTag) {
        openWebPage(kWebPageAddress);
    } else if (tag == kSpeedButtonId && tc && !tc->midiLearn.learning &&
               !tc->midiLearn.forgetting) {
        // Not reached while a MIDI assignment is being learned or forgotten, so a press then
        // leaves the lever alone.
        pressSpeedButton(value);
    }
}

// Sends the lever and Speed to the opposite end first and then to the target, so both pass through
// a change wherever they stood. In speed mode 0 a press gives x = 1: lever 0, Speed 0, lever 1,
// Speed 1. Mode 1 is reversed, so the same press gives x = 0 and ends with both at 0.
void KVTTemplate3Editor::pressSpeedButton(double value)
{
    TemplateController3* tc = templateController();
    const int32 speedMode = position(controllerValue(kSpeedModeId));
    const double pressed = static_cast<int32>(value + 0.5);
    // Within the button's own gesture the Speed parameter moves without one of its own:
    // the host gets one begin and one end for the press.
    const bool inGesture = isGestureOpen(kSpeedButtonId);
    // Uses tc without a test, so it may be called only where tc is known to be set.
    auto moveSpeed = [tc, inGesture](double speed) {
        if (!inGesture) {
            tc->setParamAuto(kSpeedButtonId, speed);
            return;
        }
        tc->setParamNormalized(kSpeedButtonId, speed);
        tc->performEdit(kSpeedButtonId, speed);
    };
    if (tc && (speedMode == 0 || speedMode == 1 || speedMode == 2)) {
        const double x = speedMode == 1 ? 1.0 - pressed : pressed;
        tc->setParamAuto(kLeverId, 1.0 - x);
        moveSpeed(1.0 - x);
        tc->setParamAuto(kLeverId, x);
        moveSpeed(x);
    }
    // applyToViews sets the lever without marking it dirty, so the redraw is asked for here.
    if (lever) lever->setDirty(true);
}

}  // namespace Vst
}  // namespace Steinberg
