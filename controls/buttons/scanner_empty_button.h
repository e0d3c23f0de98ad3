#pragma once
// One of the six scanner-mode labels. A click only tells the listener which label it was;
// the editor answers by selecting the mode and then lights the label through its value.

#include "vstgui/cbuttons.h"

class ScannerEmptyButton : public VSTGUI::CMovieButton
{
public:
    using VSTGUI::CMovieButton::CMovieButton;
    ~ScannerEmptyButton() override;

    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
};
