/*
 * The base setParameter ignores every change; an editor that shows values overrides it.
 */
#include "template3_editor.h"

namespace Steinberg {
namespace Vst {

KVTTemplate3Editor::KVTTemplate3Editor(EditController* owner, ViewRect* size)
    : EditorView(owner, size)
{
}

void KVTTemplate3Editor::setParameter(ParamID, ParamValue) {}

}  // namespace Vst
}  // namespace Steinberg
