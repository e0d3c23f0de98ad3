#pragma once
// A value display under a knob. It prints through the value-to-text callback the editor
// installs; the two fields are the editor's bookkeeping for highlighting it.

#include "vstgui/cparamdisplay.h"

class CScannerParamDisplay : public VSTGUI::CParamDisplay
{
public:
    enum HighlightState : int32_t { kHighlightUnset = -1, kHighlightNormal = 0, kHighlighted = 1 };

    using VSTGUI::CParamDisplay::CParamDisplay;
    ~CScannerParamDisplay() override;

    int32_t highlightState = kHighlightUnset;
    // Where the display was created, so that the editor can put it back after moving it.
    VSTGUI::CRect homeRect{getViewSize()};
};
