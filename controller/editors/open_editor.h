#pragma once

#include "pluginterfaces/vst/vsttypes.h"

namespace Korventon {

// What the controller needs of an editor: every parameter change it makes, the
// processor's reported values and the preset bar's tags among them, as (tag, value).
// Called on the thread of the change, the audio thread included, from the editor's
// attachment to a window until its removal.
class OpenEditor
{
public:
    virtual void setParameter(Steinberg::Vst::ParamID tag, Steinberg::Vst::ParamValue value) = 0;

protected:
    // The controller lists editors; it never owns or destroys them.
    virtual ~OpenEditor() = default;
};

}  // namespace Korventon
