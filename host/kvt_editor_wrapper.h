#pragma once

// The VST 2 editor a host talks to, and at the same time the frame that the
// controller's editor view talks back to: the host's editor opcodes become
// view calls, and the view's resize requests a host window resize.

#include "vst2/aeff_editor.h"

#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <cstdint>

namespace Korventon {

// Whether the plug-in shows an editor: 1 yes, 0 no, anything else asks the
// controller whether it can make one.
extern int32_t gPluginHasEditor;

// The SDK's interfaces are released through release(), never deleted
// through a base pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class KVTEditorWrapper : public AEffEditor, public Steinberg::IPlugFrame
{
public:
    KVTEditorWrapper(AudioEffect* effect, Steinberg::Vst::IEditController* controller);
    ~KVTEditorWrapper() override;

    bool getRect(ERect** rect) override;
    bool open(void* parent) override;
    void close() override;
    // Nothing else runs the GUI toolkit's loop here: the host's idle calls are
    // where the editor's timers fire and its window takes input and repaints.
    void idle() override;
    bool onKeyDown(VstKeyCode& key) override;
    bool onKeyUp(VstKeyCode& key) override;
    bool onWheel(float distance) override;
    bool setKnobMode(VstInt32 mode) override;

    Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view,
                                             Steinberg::ViewRect* newSize) override;
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID interfaceId,
                                                 void** obj) override;
    // The wrapper lives as long as its effect: references are not counted.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    // Whether the controller can make an editor view that lives in a window
    // of this platform (the probe view is released at once).
    static bool hasEditor(Steinberg::Vst::IEditController* controller);

private:
    void createView();
    void closeView();
    bool passKey(const VstKeyCode& key, bool down);

    Steinberg::Vst::IEditController* controller = nullptr;
    Steinberg::IPlugView* view = nullptr;
    ERect rect{};
    void* parentWindow = nullptr;
    int32_t cachedWidth = -1;
    int32_t cachedHeight = -1;
};
#pragma GCC diagnostic pop

}  // namespace Korventon
