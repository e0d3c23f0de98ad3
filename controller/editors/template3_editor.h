#pragma once

#include "public.sdk/source/vst/vsteditcontroller.h"

namespace Steinberg {
namespace Vst {

// The plug-in's editor as the controller sees it: a view of the controller
// that, while it is attached to a window, is told every parameter change.
// Attaching and removing it registers and unregisters it with the
// controller (through the SDK's editor view).
class KVTTemplate3Editor : public EditorView
{
public:
    explicit KVTTemplate3Editor(EditController* owner, ViewRect* size = nullptr);

    // A parameter or control tag took a new value. Called on whatever thread
    // changed it, the audio thread included: it must neither block nor
    // allocate, and must not remove the editor from the controller.
    virtual void setParameter(ParamID tag, ParamValue value);

    OBJ_METHODS(KVTTemplate3Editor, EditorView)
};

}  // namespace Vst
}  // namespace Steinberg
