#pragma once

#include "editors/open_editor.h"
#include "kvt_preset_system_editor3.h"
#include "param_tag_table.h"
#include "threading/relaxed_atomic.h"
#include "view_update_mailbox.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cbuttons.h"

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace Korventon {
class BitmapLoader;
}

class CAbout;
class CAnimKnob3;
class CClickKickButton;
class CContinuousAnimKnob3;
class CKVTClickSwitch;
class CKVTHitHintLabel;
class CKVTHorizontalSwitchScan;
class CScannerParamDisplay;
class KVTOnOff3Button;
class KVTOnOffButton;
class KVTVerticalSwitch;
class LEDMovieBitmap;
class ScannerEmptyButton;

namespace Steinberg {
namespace Vst {

class TemplateController3;

// Moves a knob and then its value display (either may be missing) to value.
void updateKnobAndDisplay(VSTGUI::CControl* knob, VSTGUI::CControl* display, double value);

// The plug-in's editor window: knobs, switches and buttons of the user
// parameters, the stator LED ring and phase indicator animated from what the
// processor reports, the hint line, and the base's preset bar at the bottom.
// Built in open from fixed coordinates, torn down in close, and opened again
// any number of times.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class KVTTemplate3Editor : public KVTPresetSystemEditor3, public Korventon::OpenEditor
{
public:
    explicit KVTTemplate3Editor(EditController* owner);
    ~KVTTemplate3Editor() override;
    // The controller's editor factory: a new editor of controller.
    static IPlugView* create(TemplateController3& controller);

    bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType& platformType) override;
    void PLUGIN_API close() override;
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender,
                                  VSTGUI::IdStringPtr message) override;
    void valueChanged(VSTGUI::CControl* control) override;
    // A parameter, bar tag or reported value changed. Safe on any thread: off
    // the UI thread it only stores values and leaves the views to the next tick.
    void setParameter(uint32 tag, double value) override;

    // Hover hints on or off, shared by every editor of the process.
    static bool bHintsOn;

    // Where the hint line's link leads, and what the idle hint line shows.
    static const char* const kWebPageAddress;
    static const char* const kWebAddressText;

    OBJ_METHODS(KVTTemplate3Editor, KVTPresetSystemEditor3)

protected:
    static constexpr int kLedCount = Korventon::kNumStatorWeights;  // one per stator
    static constexpr int kKnobCount = 24;
    static constexpr int kTwinCount = 8;
    static constexpr int kLabelCount = Korventon::kC3LabelTag - Korventon::kV1LabelTag + 1;

    // Not owned, except the two backgrounds and ledUnderlay (one reference
    // each while open); every view pointer is null while closed.
    VSTGUI::CBitmap* backgroundNormal = nullptr;
    VSTGUI::CBitmap* backgroundBD = nullptr;
    VSTGUI::CBitmap* currentBackground = nullptr;
    VSTGUI::CMovieBitmap* phaseIndicator = nullptr;
    std::array<LEDMovieBitmap*, kLedCount> statorLeds{};
    VSTGUI::CBitmap* ledUnderlay = nullptr;
    // The last stator weights reported per channel. Fixed storage that the
    // audio thread may write at any time; only read while statorsPresent.
    std::array<Korventon::RelaxedAtomic<float>, kLedCount> statorLeft{};
    std::array<Korventon::RelaxedAtomic<float>, kLedCount> statorRight{};
    std::atomic<bool> statorsPresent{false};
    Korventon::RelaxedAtomic<float> phaseTarget{1.0f};
    float phaseAlpha = 1.0f;
    KVTOnOffButton* bypassButton = nullptr;
    KVTOnOffButton* syncButton = nullptr;
    KVTOnOffButton* stopButton = nullptr;
    CClickKickButton* speedButton = nullptr;
    KVTVerticalSwitch* lever = nullptr;
    CKVTHorizontalSwitchScan* modeSwitch = nullptr;
    CContinuousAnimKnob3* typeKnob = nullptr;
    // Indexed alike: knob i shows through display i; its twin, if any, is twinKnobs[twinOf[i]].
    std::array<CAnimKnob3*, kKnobCount> knobs{};
    std::array<CScannerParamDisplay*, kKnobCount> displays{};
    std::array<CAnimKnob3*, kTwinCount> twinKnobs{};
    CKVTClickSwitch* leverModeSwitch = nullptr;
    CKVTClickSwitch* speedModeSwitch = nullptr;
    CAbout* aboutBox = nullptr;
    std::array<ScannerEmptyButton*, kLabelCount> modeLabels{};
    KVTOnOff3Button* hintsButton = nullptr;
    CKVTHitHintLabel* hintLine = nullptr;
    int32 leverModeIndex = 0;
    int32 hoverTag = Korventon::kNoViewTag;
    int32 hintTimestamp = 0;

private:
    TemplateController3* templateController() const;
    double controllerValue(ParamID id) const;

    // Layout.
    void buildViews();
    void buildKnobs(Korventon::BitmapLoader& bitmaps);
    void buildButtonsAndSwitches(Korventon::BitmapLoader& bitmaps);
    void buildStatorRing(Korventon::BitmapLoader& bitmaps);
    void buildModeLabels(Korventon::BitmapLoader& bitmaps);
    void buildBypassAndHints(Korventon::BitmapLoader& bitmaps);
    void forgetViews();

    // Binding.
    bool onUiThread() const;
    void storeReportedValue(uint32 tag, double value);
    void applyToViews(uint32 tag, double value);
    void showMode(double value);
    void highlightFactoryValue(uint32 tag, double value);
    void selectModeLabel(double value);
    void applyStopOverride(double leverValue);
    void applySpeedMode(double value);
    void pressSpeedButton(double value);
    int knobIndexOf(uint32 tag) const;

    // Timer.
    void animateReportedValues();
    void followHintsFlag();
    void writeHintLine();
    bool writeLearnMessage(uint32 now);
    void writeHoverHint(uint32 now, int32 buttons, VSTGUI::CView* view);
    void showHint(const char* text, const VSTGUI::CColor& colour, bool guideMode);
    // The web address, or the blank line before it, once no hint or message is shown.
    void showIdleText(const char* text);

    Korventon::ViewUpdateMailbox pendingViews;
    std::atomic<std::thread::id> uiThread;
    std::array<int, kKnobCount> twinOf{};
};
#pragma GCC diagnostic pop

}  // namespace Vst
}  // namespace Steinberg
