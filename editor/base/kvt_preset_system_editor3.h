#pragma once

#include "open_gestures.h"
#include "preset_bar_controls.h"

#include "pluginterfaces/vst/ivstplugview.h"
#include "public.sdk/source/vst/vstguieditor.h"
#include "vstgui/ccolor.h"
#include "vstgui/ccontrol.h"

namespace Steinberg {
namespace Vst {

class KVTPresetSystemController3;

// The base of the plug-in's editor: the preset and MIDI bar along the window's bottom,
// its reactions, its refresh from the controller and on every timer tick, and the file
// dialogs. The derived editor builds the rest of the window, calls openPresetBar from its
// open and passes control changes, parameter changes and timer ticks on to this class.
// Released through its reference count, never deleted through an interface pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class KVTPresetSystemEditor3 : public VSTGUIEditor,
                               public IParameterFinder,
                               public VSTGUI::CControlListener
{
public:
    explicit KVTPresetSystemEditor3(EditController* owner);
    ~KVTPresetSystemEditor3() override;

    tresult PLUGIN_API onSize(ViewRect* newSize) override;
    tresult PLUGIN_API canResize() override;
    tresult PLUGIN_API checkSizeConstraint(ViewRect* size) override;
    // A plain red frame; the derived editor builds its own window instead.
    bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType& type) override;
    void PLUGIN_API close() override;
    // The timer tick: the bar's refresh, then the frame's idle.
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender,
                                  VSTGUI::IdStringPtr message) override;
    void beginEdit(int32_t index) override;
    void endEdit(int32_t index) override;
    // No parameter is found under a point.
    tresult PLUGIN_API findParameter(int32 xPos, int32 yPos, ParamID& resultTag) override;
    void valueChanged(VSTGUI::CControl* control) override;
    void controlBeginEdit(VSTGUI::CControl* control) override;
    void controlEndEdit(VSTGUI::CControl* control) override;
    void controlTagWillChange(VSTGUI::CControl* control) override;
    void controlTagDidChange(VSTGUI::CControl* control) override;

    // The six file dialogs; each reports nothing.
    virtual void loadBank(bool endianReversed);
    virtual void saveBank();
    virtual void loadPreset(bool endianReversed);
    virtual void savePreset();
    virtual void loadMidi(bool endianReversed);
    virtual void saveMidi();

    // Builds the bar into the container; ends a MIDI learn or forget still armed.
    void openPresetBar(VSTGUI::CViewContainer* container);
    // The refresh of the bar's menu and name field after the controller reports one of
    // the bar's tags.
    void setParameter(uint32 tag, double value);

    // Members the plug-in does not call.
    void init();
    void initPresetBar();
    void closePresetBar();
    void setEditorSizeConstrains(const VSTGUI::CPoint& min, const VSTGUI::CPoint& max);
    void getEditorSizeConstrains(VSTGUI::CPoint& min, VSTGUI::CPoint& max) const;
    bool requestResize(const VSTGUI::CPoint& size);
    void setChanelParam(double value);

    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    uint32 PLUGIN_API addRef() override { return VSTGUIEditor::addRef(); }
    uint32 PLUGIN_API release() override { return VSTGUIEditor::release(); }

    OBJ_METHODS(KVTPresetSystemEditor3, VSTGUIEditor)

protected:
    KVTPresetSystemController3* presetController() const;
    // Hands a bar tag to the controller, which passes it on to every open editor.
    void sendBarNotification(int32 tag, double value = 0.0);
    // What the CC display shows for the mouse at where (frame coordinates).
    void refreshCCDisplay(const VSTGUI::CPoint& where);
    void refreshMidiButtons();
    // The three ways the menu and the name field follow the controller.
    void showStoredName(double fieldValue);
    void showMenuSelection();
    void showAllNames();
    // The name field's value and text; a null name keeps the text.
    void showInNameField(double fieldValue, const char* name);
    // Whether a control's gesture on the tag is under way.
    bool isGestureOpen(int32 tag) const { return gestures.isOpen(tag); }

    VSTGUI::CColor textColor{36, 36, 32, 255};
    VSTGUI::CColor inactiveColor{163, 163, 145, 255};
    VSTGUI::CColor activityColor{0, 155, 0, 255};
    VSTGUI::CPoint minimumSize{312, 487};
    VSTGUI::CPoint maximumSize{312, 487};
    // Not owned: the controls belong to the container they were added to.
    PresetBarControls bar;

private:
    // Ends, for the controller and the host, every gesture the controls left open.
    void endOpenGestures();

    OpenGestures gestures;
};
#pragma GCC diagnostic pop

}  // namespace Vst
}  // namespace Steinberg
