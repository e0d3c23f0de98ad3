#pragma once

// A window-less editor of fixed size: opening it asks the host to size its
// window, as a real editor does.
#include "vst2/aeff_editor.h"

namespace Korventon {

class GainPanEffect;

class GainPanEditor : public AEffEditor
{
public:
    explicit GainPanEditor(GainPanEffect* owner);

    bool getRect(ERect** rect) override;
    bool open(void* parent) override;

private:
    GainPanEffect* owner_;
    ERect rect_{};
};

}  // namespace Korventon
