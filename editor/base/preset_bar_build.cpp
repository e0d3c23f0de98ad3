// The preset and MIDI bar, built control by control in the order the window stacks them.
#include "bar_layout.h"
#include "midi_names.h"
#include "kvt_preset_system_controller3.h"
#include "kvt_preset_system_editor3.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cfont.h"
#include "vstgui/cviewcontainer.h"

namespace Steinberg {
namespace Vst {

using namespace Korventon;

namespace {

using VSTGUI::CBitmap;
using VSTGUI::CPoint;
using VSTGUI::CRect;

constexpr int32 kMenuRowsPerColumn = 12;
constexpr int32 kMenuStyle = 0x1E00;
// The number of frames in a button's bitmap; dividing the bitmap's height by it gives the height
// of one.
constexpr int32 kButtonFrames = 3;
constexpr int32 kRockerFrames = 5;

// A bar bitmap for the time one control is built; the control keeps its own reference.
class BarBitmap
{
public:
    // The new bitmap starts with one reference, which belongs to this object and is given up in
    // the destructor.
    explicit BarBitmap(BarSlot slot)
        : bitmap(new CBitmap(VSTGUI::CResourceDescription(barPlace(slot).bitmap)))
    {}
    ~BarBitmap() { bitmap->forget(); }
    // A copy would forget the same reference a second time.
    BarBitmap(const BarBitmap&) = delete;
    BarBitmap& operator=(const BarBitmap&) = delete;

    CBitmap* get() const { return bitmap; }
    // The cast drops any fraction: a bitmap 61 high with 3 frames gives 20.
    long frameHeight(int32 frames) const { return static_cast<long>(bitmap->getHeight() / frames); }

private:
    CBitmap* bitmap;
};

// Adds the control to the container, which then owns it, and returns it with its own type so that
// it can be stored in bar directly.
template <class Control>
Control* place(VSTGUI::CViewContainer* container, Control* control)
{
    container->addView(control);
    return control;
}

void styleText(VSTGUI::CParamDisplay* display, VSTGUI::CFontRef font, const VSTGUI::CColor& color)
{
    display->setFont(font);
    display->setFontColor(color);
    display->setFrameColor(color);
    display->setHoriAlign(VSTGUI::kCenterText);
}

}  // namespace

// Builds the controls from the controller's present state and stores each in bar for valueChanged
// and the timer refresh. Without a container or controller nothing is built and the pointers stay
// as they were. Later views lie above earlier ones, so moving a line here can change which control
// is on top.
void KVTPresetSystemEditor3::openPresetBar(VSTGUI::CViewContainer* container)
{
    KVTPresetSystemController3* c = presetController();
    if (!container || !c) return;
    using Listener = VSTGUI::CControlListener;
    Listener* listener = this;

    const int32 current = static_cast<int32>(c->getPresetNo());
    char name[kNameBufferBytes] = {};
    c->getPresetName(name);
    CBitmap* background = container->getBackground();

    CRect nameRect = barPlace(BarSlot::NameField).rect();
    // The field is as high as its font needs and is centred on a fixed line: a height of 16 puts
    // its top 8 above kNameFieldCentreY and its bottom 8 below.
    const double nameHeight = VSTGUI::gNormalFontSmall->getSize() + kNameFieldPadding;
    nameRect.top = kNameFieldCentreY - nameHeight / 2;
    nameRect.bottom = nameRect.top + nameHeight;
    bar.nameField = place(
        container, new CKVTTextEdit(nameRect, listener, kNameFieldTag, name, background, 0, false));
    // The field uses the container's background as its own; offsetting by its corner makes it draw
    // the part of the picture that lies beneath it. The menu below does the same.
    bar.nameField->setBackOffset(CPoint(nameRect.left, nameRect.top));
    bar.nameField->setBackColor(VSTGUI::CColor(255, 255, 255, 255));
    styleText(bar.nameField, VSTGUI::gNormalFontSmall, textColor);
    // One step for each preset, as presets run from 0 to kLastPreset.
    bar.nameField->setWheelSteps(kLastPreset + 1);
    // Preset 0 becomes 0.0 and the last one 1.0; valueChanged turns this back into a number with
    // presetOfFieldValue.
    bar.nameField->setValue(static_cast<float>(current) / kLastPreset);
    bar.nameField->setText(name);

    const CRect menuRect = barPlace(BarSlot::PresetMenu).rect();
    bar.presetMenu = place(container, new VSTGUI::COptionMenu(menuRect, listener, kPresetMenuTag,
                                                              background, nullptr, kMenuStyle));
    bar.presetMenu->setBackOffset(CPoint(menuRect.left, menuRect.top));
    bar.presetMenu->setNbItemsPerColumn(kMenuRowsPerColumn);
    // Entries are added in preset order, so an entry's index is its preset's number. The menu's
    // action and the refresh both rely on that when they call getEntry.
    for (int32 i = 0; i <= kLastPreset; ++i) {
        char entry[kNameBufferBytes] = {};
        c->getPresetName(entry, i);
        bar.presetMenu->addEntry(entry, i);
    }
    // Selected only now, when the entry it refers to exists.
    bar.presetMenu->setCurrent(current);

    // These helpers look up a slot's place and picture and add the finished control. The local art
    // gives up its reference on return, when the control already has its own.
    auto rocker = [&](BarSlot slot) {
        BarBitmap art(slot);
        const BarPlace& p = barPlace(slot);
        return place(container,
                     new CKVRockerSwitch(p.rect(), listener, p.tag, art.frameHeight(kRockerFrames),
                                         art.get(), CPoint(), VSTGUI::CRockerSwitch::kHorizontal));
    };
    auto fileButton = [&](BarSlot slot) {
        BarBitmap art(slot);
        const BarPlace& p = barPlace(slot);
        return place(container,
                     new CSaveLoadButton(p.rect(), listener, p.tag, art.frameHeight(kButtonFrames),
                                         art.get(), CPoint()));
    };
    // With doubleClickOnly the button is meant for actions that a single click should not set off:
    // the three default buttons pass true, the memory and manual buttons false.
    auto kickButton = [&](BarSlot slot, bool doubleClickOnly) {
        BarBitmap art(slot);
        const BarPlace& p = barPlace(slot);
        return place(container,
                     new CKVKickButton(p.rect(), listener, p.tag, art.frameHeight(kButtonFrames),
                                       art.get(), CPoint(), doubleClickOnly));
    };
    auto onOffButton = [&](BarSlot slot) {
        BarBitmap art(slot);
        const BarPlace& p = barPlace(slot);
        return place(container, new CKVOnOffButton(p.rect(), listener, p.tag, art.get()));
    };

    bar.presetArrows = rocker(BarSlot::PresetArrows);
    bar.loadBank = fileButton(BarSlot::LoadBank);
    bar.saveBank = fileButton(BarSlot::SaveBank);
    bar.defaultBank = kickButton(BarSlot::DefaultBank, true);
    bar.loadPreset = fileButton(BarSlot::LoadPreset);
    bar.savePreset = fileButton(BarSlot::SavePreset);
    bar.defaultPreset = kickButton(BarSlot::DefaultPreset, true);
    bar.recallA = kickButton(BarSlot::RecallA, false);
    bar.storeA = kickButton(BarSlot::StoreA, false);
    bar.recallB = kickButton(BarSlot::RecallB, false);
    bar.storeB = kickButton(BarSlot::StoreB, false);

    {
        BarBitmap art(BarSlot::CCDisplay);
        const CRect area = barPlace(BarSlot::CCDisplay).rect();
        // This display gets no listener, as it only reports: refreshCCDisplay sets its colour and
        // value on timer ticks.
        bar.ccDisplay = place(container, new VSTGUI::CParamDisplay(area, art.get(), 0));
        bar.ccDisplay->setTag(kCCDisplayTag);
        bar.ccDisplay->setBackOffset(CPoint(area.left, area.top));
        bar.ccDisplay->setValueToStringProc(convertCCProc);
        styleText(bar.ccDisplay, VSTGUI::gNormalFontVerySmall, textColor);
    }
    {
        BarBitmap art(BarSlot::ChannelDisplay);
        const CRect area = barPlace(BarSlot::ChannelDisplay).rect();
        bar.channelDisplay = place(container, new CKVParamDisplay(area, art.get(), 0));
        // Unlike the controller display, this one can be changed by the user, so it reports to the
        // editor under the channel parameter's tag.
        bar.channelDisplay->setListener(listener);
        bar.channelDisplay->setTag(kMidiChannelParamId);
        bar.channelDisplay->setBackOffset(CPoint(area.left, area.top));
        bar.channelDisplay->setValueToStringProc(convertChannelProc);
        styleText(bar.channelDisplay, VSTGUI::gNormalFontSmaller, textColor);
        bar.channelDisplay->setValue(
            static_cast<float>(c->getParamNormalized(kMidiChannelParamId)));
        // One step for each entry of the channel table, OFF and OMNI included.
        bar.channelDisplay->setWheelSteps(kNumChannelNames);
    }

    bar.channelArrows = rocker(BarSlot::ChannelArrows);
    bar.learn = onOffButton(BarSlot::Learn);
    bar.loadMidi = fileButton(BarSlot::LoadMidi);
    bar.saveMidi = fileButton(BarSlot::SaveMidi);
    bar.defaultMidi = kickButton(BarSlot::DefaultMidi, true);
    bar.forget = onOffButton(BarSlot::Forget);

    // A learn or forget mode left running would not match the two newly built buttons, so both are
    // ended.
    c->endLearn();
    c->endCancel();

    bar.manual = kickButton(BarSlot::Manual, false);
}

}  // namespace Vst
}  // namespace Steinberg
