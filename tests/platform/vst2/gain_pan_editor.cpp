/*
 * Gives the host a fixed rectangle and, on opening, runs the base class's open before asking the
 * host, through the owning effect, for a window of that same size.
 */
#include "gain_pan_editor.h"

#include "gain_pan_effect.h"

namespace Korventon {

GainPanEditor::GainPanEditor(GainPanEffect* owner) : AEffEditor(owner), owner_(owner)
{
    rect_.bottom = kEditorHeight;
    rect_.right = kEditorWidth;
}

bool GainPanEditor::getRect(ERect** rect)
{
    *rect = &rect_;
    return true;
}

bool GainPanEditor::open(void* parent)
{
    AEffEditor::open(parent);
    owner_->sizeWindow(kEditorWidth, kEditorHeight);
    return true;
}

}  // namespace Korventon
