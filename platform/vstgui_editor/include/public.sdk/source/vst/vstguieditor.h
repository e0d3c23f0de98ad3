#pragma once

// The SDK's editor view drawn by a GUI toolkit frame: the host attaches it
// to a window, the derived editor builds its frame in open and tears it
// down in close. Keys, wheel and size changes go to the frame; a toolkit
// timer lets the frame redraw what became dirty.

#include "public.sdk/source/vst/vsteditcontroller.h"
#include "vstgui/cframe.h"
#include "vstgui/cvstguitimer.h"

namespace Steinberg {
namespace Vst {

// The views are released through release(), never deleted through a base
// pointer of the SDK's interfaces.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class VSTGUIEditor : public EditorView,
                     public VSTGUI::VSTGUIEditorInterface,
                     public VSTGUI::CBaseObject
{
public:
    explicit VSTGUIEditor(EditController* owner, ViewRect* size = nullptr);
    ~VSTGUIEditor() override;

    // Builds the frame in the host's window; true when the editor is shown.
    virtual bool PLUGIN_API open(void* parent,
                                 const VSTGUI::PlatformType& type = VSTGUI::kDefaultNative) = 0;
    virtual void PLUGIN_API close() = 0;

    // How often the frame redraws its dirty views while attached (ms).
    void setIdleRate(int32 milliseconds);

    // The toolkit's side: edits go to the controller.
    void beginEdit(int32_t index) override;
    void endEdit(int32_t index) override;
    int32_t getKnobMode() const override;

    tresult PLUGIN_API isPlatformTypeSupported(FIDString type) override;
    tresult PLUGIN_API attached(void* parent, FIDString type) override;
    tresult PLUGIN_API removed() override;
    tresult PLUGIN_API onSize(ViewRect* newSize) override;
    tresult PLUGIN_API onKeyDown(char16 key, int16 keyCode, int16 modifiers) override;
    tresult PLUGIN_API onKeyUp(char16 key, int16 keyCode, int16 modifiers) override;
    tresult PLUGIN_API onWheel(float distance) override;

    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender,
                                  VSTGUI::IdStringPtr message) override;

    // One count of references for both faces.
    void remember() override { addRef(); }
    void forget() override { release(); }

    // The SDK's type query is the one asked of an editor view; the toolkit's
    // of the same name stays reachable through a CBaseObject pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    OBJ_METHODS(VSTGUIEditor, EditorView)
#pragma GCC diagnostic pop

private:
    VSTGUI::CVSTGUITimer* timer = nullptr;
};
#pragma GCC diagnostic pop

}  // namespace Vst
}  // namespace Steinberg
