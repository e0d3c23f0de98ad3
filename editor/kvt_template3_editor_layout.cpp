/*
 * Creates the editor's window, fills it with views at fixed coordinates and takes it down again.
 * The work starts in open, which makes the frame and backgrounds, has the build methods add the
 * views, and then pushes each user parameter through setParameter so that the views show the
 * controller's state. The build methods share one bitmap loader and leave raw pointers in the
 * members that the binding code uses. In close the pointers are cleared before the base destroys
 * the frame, and a later open builds everything afresh.
 */
#include "kvt_template3_editor.h"

#include "bitmap_loader.h"
#include "param_tag_table.h"
#include "layout_tables.h"
#include "params/param_proc.h"
#include "template_controller3.h"

#include "buttons/c_click_kick_button.h"
#include "buttons/kvt_on_off3_button.h"
#include "buttons/kvt_on_off_button.h"
#include "buttons/scanner_empty_button.h"
#include "displays/ckvt_hit_hint_label.h"
#include "displays/c_scanner_param_display.h"
#include "displays/led_movie_bitmap.h"
#include "frame/c_about.h"
#include "frame/kvt_frame.h"
#include "knobs/c_anim_knob3.h"
#include "knobs/c_continuous_anim_knob3.h"
#include "switches/ckvt_click_switch.h"
#include "switches/ckvt_horizontal_switch_scan.h"
#include "switches/kvt_vertical_switch.h"

#include "vstgui/cfont.h"

namespace Steinberg {
namespace Vst {

using namespace Korventon;
using namespace VSTGUI;

namespace {

// The idle rate is an interval, so the timer runs about 20 times a second.
constexpr int32 kEditorTimerMs = 50;
constexpr int32 kLinearKnobMode = 2;

// Strips stack their pictures vertically, so a view is as wide as its strip but only one picture
// high.
CRect oneFrame(Corner corner, CCoord width, CCoord frameHeight)
{
    return CRect(corner.left, corner.top, corner.left + width, corner.top + frameHeight);
}

int32 position(double value) { return static_cast<int32>(2.0 * value + 0.5); }

}  // namespace

bool KVTTemplate3Editor::bHintsOn = true;

// The constructing thread counts as the UI thread until open records the real one. Equal minimum
// and maximum sizes keep the window from being resized.
KVTTemplate3Editor::KVTTemplate3Editor(EditController* owner)
    : KVTPresetSystemEditor3(owner), uiThread(std::this_thread::get_id())
{
    setIdleRate(kEditorTimerMs);
    // The flag is static, so a new editor turns the hints on for the whole process. Reopening an
    // existing editor keeps the user's choice, because open does not touch it.
    bHintsOn = true;
    setRect(ViewRect(0, 0, kEditorWidth, kEditorHeight));
    setEditorSizeConstrains(CPoint(kEditorWidth, kEditorHeight),
                            CPoint(kEditorWidth, kEditorHeight));
}

KVTTemplate3Editor::~KVTTemplate3Editor() = default;

// The caller receives the new object's first reference and has to release it.
IPlugView* KVTTemplate3Editor::create(TemplateController3& controller)
{
    return new KVTTemplate3Editor(&controller);
}

// Null without a controller or when the controller is of another class, so callers must test the
// result.
TemplateController3* KVTTemplate3Editor::templateController() const
{
    return dynamic_cast<TemplateController3*>(getController());
}

// Falls back to 0.0 without a controller, which callers cannot tell from a real zero.
double KVTTemplate3Editor::controllerValue(ParamID id) const
{
    EditController* c = getController();
    return c ? c->getParamNormalized(id) : 0.0;
}

bool PLUGIN_API KVTTemplate3Editor::open(void* parent, const PlatformType& platformType)
{
    // A frame means the window is already open; building again would lose the pointers to the
    // first set of views.
    if (frame) return false;
    // Has to come before the parameter loop below: setParameter compares against this id and would
    // post the values to the mailbox if it named another thread.
    uiThread.store(std::this_thread::get_id());
    if (EditController* c = getController()) c->setKnobMode(kLinearKnobMode);
    frame = new KVTFrame(CRect(0, 0, kEditorWidth, kEditorHeight), this);
    frame->setBackgroundColor(kGreyCColor);
    if (!backgroundNormal) backgroundNormal = new CBitmap(CResourceDescription(kBackgroundNormal));
    if (!backgroundBD) backgroundBD = new CBitmap(CResourceDescription(kBackgroundBD));
    // Chosen before buildViews because buildKnobs hands the current background to the value
    // displays.
    currentBackground =
        position(controllerValue(kLinkModeId)) == 2 ? backgroundBD : backgroundNormal;
    frame->setBackground(currentBackground);
    frame->open(parent, platformType);

    buildViews();

    // Cleared while statorsPresent is still false, when storeReportedValue drops incoming weights.
    // The ring therefore starts dark and not with weights left from an earlier opening.
    for (auto& weight : statorLeft) weight = 0.0f;
    for (auto& weight : statorRight) weight = 0.0f;
    statorsPresent.store(true);
    hintTimestamp = 0;
    applySpeedMode(controllerValue(kSpeedModeId));
    openPresetBar(frame);
    // Anything still waiting is older than the values read from the controller just below and must
    // not be applied after them.
    pendingViews.clear();
    for (uint32 id = 0; id < kNumUserParams; ++id) setParameter(id, controllerValue(id));
    // Settles the index and the Stop override from the controller itself, whatever order the loop
    // met the lever and its mode in.
    leverModeIndex = position(controllerValue(kLeverModeId));
    applyStopOverride(controllerValue(kLeverId));
    frame->setDirty(true);
    return true;
}

// The order matters where views overlap, because a view added later to the frame lies above the
// earlier ones. The knobs are built from within buildButtonsAndSwitches, between the lever and the
// Sync button.
void KVTTemplate3Editor::buildViews()
{
    BitmapLoader bitmaps;
    buildStatorRing(bitmaps);
    buildButtonsAndSwitches(bitmaps);
    buildModeLabels(bitmaps);
    buildBypassAndHints(bitmaps);
}

void KVTTemplate3Editor::buildStatorRing(BitmapLoader& bitmaps)
{
    phaseIndicator = new CMovieBitmap(CRect(230, 204, 238, 212), this, kPhaseDifferenceOutParamId,
                                      bitmaps.get(kPhaseStrip));
    // Value 1 matches the initial phaseTarget, and zero alpha keeps the indicator invisible until
    // it is animated.
    phaseIndicator->setValue(1.0f);
    phaseIndicator->setAlphaValue(0.0f);
    frame->addView(phaseIndicator);

    // One bitmap serves the whole ring. The editor keeps the reference that new created and gives
    // it up in close.
    ledUnderlay = new CBitmap(CResourceDescription(kLedUnderlay));
    for (int i = 0; i < kLedCount; ++i) {
        auto* led = new LEDMovieBitmap(oneFrame(kLeds[i], kLedSize, kLedSize), this, kStatorLedsTag,
                                       bitmaps.get(kLedStrip));
        led->underlay = ledUnderlay;
        led->underlayOffset = CPoint(0, 0);
        led->setValue(0.0f);
        led->setMax(1.0f);
        led->setMin(0.0f);
        // Starts fully transparent, so an LED stays unseen until a weight is shown on it.
        led->setAlphaValue(0.0f);
        frame->addView(led);
        // The index is the stator number, the same one that statorLeft and statorRight use.
        statorLeds[i] = led;
    }
}

void KVTTemplate3Editor::buildButtonsAndSwitches(BitmapLoader& bitmaps)
{
    auto buttonRect = [&](Corner corner, int strip) {
        return oneFrame(corner, bitmaps.width(strip), bitmaps.height(strip) / kButtonFrames);
    };
    stopButton = new KVTOnOffButton(buttonRect({382, 351}, kStopStrip), this, kStopId,
                                    bitmaps.get(kStopStrip));
    frame->addView(stopButton);

    // The button is given the height of one picture, not that of the whole strip.
    const CCoord speedFrame = bitmaps.height(kSpeedStrip) / kButtonFrames;
    speedButton = new CClickKickButton(buttonRect({353, 352}, kSpeedStrip), this, kSpeedButtonId,
                                       speedFrame, bitmaps.get(kSpeedStrip), CPoint(0, 0));
    frame->addView(speedButton);

    CBitmap* leverStrip = bitmaps.get(kLeverStrip);
    lever = new KVTVerticalSwitch(
        oneFrame({353, 153}, leverStrip->getWidth(), leverStrip->getHeight() / kLeverFrames), this,
        kLeverId, leverStrip, 38.f, 152.f, 10.f, 170.f, CPoint(0, 0));
    lever->wheelStep = 0.15f;
    lever->fineWheelFactor = 0.1f;
    frame->addView(lever);

    buildKnobs(bitmaps);

    syncButton = new KVTOnOffButton(buttonRect({267, 160}, kSyncStrip), this, kSyncId,
                                    bitmaps.get(kSyncStrip));
    frame->addView(syncButton);

    const CCoord switchFrame = bitmaps.height(kModeSwitchStrip) / kModeSwitchFrames;
    modeSwitch = new CKVTHorizontalSwitchScan(
        oneFrame({267, 174}, bitmaps.width(kModeSwitchStrip), switchFrame), this,
        // The switch counts its positions by its frame count; the scan frame follows them.
        kLinkModeId, kModeSwitchPositions, switchFrame, kModeSwitchPositions,
        bitmaps.get(kModeSwitchStrip));
    modeSwitch->scanMode = false;
    frame->addView(modeSwitch);

    CBitmap* about = bitmaps.get(kAboutImage);
    // The view itself covers only an area 225 wide and 22 high, while the picture's rectangle has
    // the full size of the bitmap.
    aboutBox = new CAbout(CRect(35, 160, 260, 182), this, kAboutBoxTag, about,
                          CRect(0, 0, about->getWidth(), about->getHeight()), CPoint(0, 0),
                          CPoint(281, 183));
    frame->addView(aboutBox);
}

// Walks the knob table once. A plain row takes the next slot in knobs and gets a display in the
// same slot; a twin row goes into twinKnobs and is linked to the plain knob with its tag. The
// table may hold at most kKnobCount plain and kTwinCount twin rows, as the slots are not checked
// here.
void KVTTemplate3Editor::buildKnobs(BitmapLoader& bitmaps)
{
    const CCoord knobWidth = bitmaps.width(kKnobSizeStrip);
    const CCoord knobFrame = bitmaps.height(kKnobSizeStrip) / kKnobFrames;
    const CCoord qualityWidth = bitmaps.width(kQualityStrip);
    const CCoord qualityFrame = bitmaps.height(kQualityStrip) / kQualityFrames;
    const int displayWidth = static_cast<int>(knobWidth + kDisplayExtraWidth);
    EditController* c = getController();

    int knob = 0;
    int twin = 0;
    // Zero is a valid twin index, so -1 has to mark knobs without a twin, and this must be done
    // again on each opening.
    twinOf.fill(-1);
    for (const KnobRow& row : kKnobs) {
        const bool quality = row.tag == kQualityId;
        const CCoord width = quality ? qualityWidth : knobWidth;
        const CCoord height = quality ? qualityFrame : knobFrame;
        auto* k = new CAnimKnob3(oneFrame(row.corner, width, height), this, row.tag,
                                 quality ? kQualityFrames : kKnobFrames, static_cast<int>(width),
                                 static_cast<int>(height), bitmaps.get(row.strip), CPoint(0, 0));
        k->setDefaultValue(static_cast<float>(row.defaultValue));
        k->wheelStep = quality ? kQualityWheelStep : kKnobWheelStep;
        k->fineWheelFactor = kKnobFineWheelFactor;
        k->dragRangeFactor = quality ? kQualityDragRangeFactor : kKnobDragRangeFactor;
        frame->addView(k);
        if (row.twin) {
            // Finds only knobs already stored, so a twin's row must come after its partner's. If
            // the first plain knob is the partner of the first twin, twinOf[0] becomes 0.
            const int partner = knobIndexOf(static_cast<uint32>(row.tag));
            if (partner >= 0) twinOf[partner] = twin;
            twinKnobs[twin++] = k;
            // A twin gets no display; the one under its partner serves both.
            continue;
        }
        knobs[knob] = k;

        const CCoord top = row.corner.top + height + kDisplayGap;
        const CRect place(row.displayLeft, top,
                          row.displayLeft + displayWidth + row.displayWidthDelta,
                          top + kDisplayHeight);
        auto* display = new CScannerParamDisplay(place, currentBackground, 0);
        // highlightFactoryValue shifts the display from this rectangle, so it has to keep the
        // place before any shift.
        display->homeRect = place;
        display->highlightState = CScannerParamDisplay::kHighlightUnset;
        display->setHoriAlign(kCenterText);
        display->setFont(gNormalFontVerySmall);
        display->setFontColor(CColor(236, 236, 236, 255));
        // Makes the display draw the part of the background that lies under it, so that it blends
        // into the window.
        display->setBackOffset(place.getTopLeft());
        // The parameter object goes along as the conversion function's user data; it is null
        // without a controller.
        display->setValueToStringProc(KVT::ParamProc, c ? c->getParameterObject(row.tag) : nullptr);
        frame->addView(display);
        // The index moves on only after both arrays are filled, which keeps knob and display in
        // the same slot.
        displays[knob++] = display;
    }

    CBitmap* modeStrip = bitmaps.get(kModeKnobStrip);
    const int modeFrame = static_cast<int>(modeStrip->getHeight() / kModeKnobFrames);
    typeKnob = new CContinuousAnimKnob3(oneFrame({260, 208}, modeStrip->getWidth(), modeFrame),
                                        this, kVibratoModeId, kModeKnobFrames,
                                        static_cast<int>(modeStrip->getWidth()), modeFrame,
                                        modeStrip, CPoint(0, 0));
    // Full scale is the last vibrato mode, C3.
    typeKnob->setDefaultValue(1.0f);
    typeKnob->wheelStep = 1.0f / 6.0f;
    typeKnob->fineWheelFactor = 0.2f;
    typeKnob->dragRangeFactor = 0.195f;
    frame->addView(typeKnob);
}

// selectModeLabel lights a label by its index, so the rows of kLabels must run in tag order from
// V1 to C3.
void KVTTemplate3Editor::buildModeLabels(BitmapLoader& bitmaps)
{
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelRow& row = kLabels[i];
        modeLabels[i] =
            new ScannerEmptyButton(oneFrame(row.corner, kLabelSize, kLabelSize), this, row.tag,
                                   kButtonFrames, kLabelSize, bitmaps.get(row.bitmap));
    }
    for (ScannerEmptyButton* label : modeLabels) frame->addView(label);
}

void KVTTemplate3Editor::buildBypassAndHints(BitmapLoader& bitmaps)
{
    auto buttonRect = [&](Corner corner, int strip) {
        return oneFrame(corner, bitmaps.width(strip), bitmaps.height(strip) / kButtonFrames);
    };
    bypassButton = new KVTOnOffButton(buttonRect({149, 268}, kBypassStrip), this, kBypassId,
                                      bitmaps.get(kBypassStrip));
    bypassButton->setValue(0.0f);
    frame->addView(bypassButton);

    leverModeSwitch = new CKVTClickSwitch(CRect(309, 563, 365, 578), this, kLeverModeId,
                                          bitmaps.get(kLeverModeStrip), kClickSwitchPositions);
    frame->addView(leverModeSwitch);
    speedModeSwitch = new CKVTClickSwitch(CRect(365, 563, 447, 578), this, kSpeedModeId,
                                          bitmaps.get(kSpeedModeStrip), kClickSwitchPositions);
    frame->addView(speedModeSwitch);

    hintsButton = new KVTOnOff3Button(CRect(422, 543, 437, 559), this, kHintsButtonTag,
                                      bitmaps.get(kHintsStrip));
    // Taken from the shared flag, so a reopened window shows the state the user left.
    hintsButton->setValue(bHintsOn ? 1.0f : 0.0f);
    hintsButton->setDirty(true);
    frame->addView(hintsButton);

    hintLine =
        new CKVTHitHintLabel(CRect(3, 543, 451, 557), this, kHintLineTag, 170, 288, "", nullptr, 0);
    // The line spans 3 to 451 so that its text is centred across the window, but it takes the
    // mouse only up to 413. The hints button starts at 422 and lies under the line, which is added
    // later, and it must still get its clicks.
    hintLine->setMouseableArea(CRect(3, 543, 413, 557));
    hintLine->setHoriAlign(kCenterText);
    hintLine->setFont(gNormalFontSmaller);
    hintLine->setNormalFontColor(CColor(255, 255, 255, 180));
    hintLine->setDefaultFontColor(CColor(130, 180, 255, 180));
    hintLine->setTransparency(true);
    hintLine->setTag(kHintLineTag);
    frame->addView(hintLine);
}

// Clears the flag first, so that weights arriving during the teardown are dropped. The pointers go
// next, before the base destroys the views they refer to.
void PLUGIN_API KVTTemplate3Editor::close()
{
    statorsPresent.store(false);
    statorLeds.fill(nullptr);
    if (ledUnderlay) {
        ledUnderlay->forget();
        ledUnderlay = nullptr;
    }
    forgetViews();
    // Gives up the reference that new created in open. Setting the pointers to null afterwards
    // makes the next open load both pictures again.
    if (backgroundNormal) backgroundNormal->forget();
    if (backgroundBD) backgroundBD->forget();
    backgroundNormal = backgroundBD = currentBackground = nullptr;
    // The base tears the frame down and forgets the bar's controls.
    KVTPresetSystemEditor3::close();
}

// Only clears the pointers, because the frame owns the views and releases them. A parameter change
// that comes in after this finds null views and moves nothing. twinOf may stay as it is, since
// knobIndexOf no longer finds a knob and buildKnobs fills it anew.
void KVTTemplate3Editor::forgetViews()
{
    phaseIndicator = nullptr;
    bypassButton = syncButton = stopButton = nullptr;
    speedButton = nullptr;
    lever = nullptr;
    modeSwitch = nullptr;
    typeKnob = nullptr;
    knobs.fill(nullptr);
    displays.fill(nullptr);
    twinKnobs.fill(nullptr);
    leverModeSwitch = speedModeSwitch = nullptr;
    aboutBox = nullptr;
    modeLabels.fill(nullptr);
    hintsButton = nullptr;
    hintLine = nullptr;
}

}  // namespace Vst
}  // namespace Steinberg
