/*
 * Turns a left press into one complete edit: begin, change, end. The value is not written on the
 * way, so the listener is notified while it still holds its earlier state.
 */
#include "buttons/scanner_empty_button.h"

using namespace VSTGUI;

ScannerEmptyButton::~ScannerEmptyButton() = default;

CMouseEventResult ScannerEmptyButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    beginEdit();
    valueChanged();
    endEdit();
    return kMouseEventHandled;
}

CMouseEventResult ScannerEmptyButton::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    // Nothing is left to finish, since the edit was closed during the press.
    return kMouseEventHandled;
}

// Dragging over the label means nothing; the container may stop sending moves.
CMouseEventResult ScannerEmptyButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventNotHandled;
}
