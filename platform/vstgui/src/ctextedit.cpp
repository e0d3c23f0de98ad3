/*
 * Shows a label that turns into a one-line editor while it has the focus. takeFocus copies the
 * label's text into typed_, onKeyDown edits that copy, and looseFocus writes it back unless the
 * typing was cancelled. typing_ switches both drawing and key handling, so keys that arrive
 * without the focus are refused.
 */
#include "vstgui/cparamdisplay.h"
#include "vstgui/cframe.h"

namespace VSTGUI {

CTextEdit::CTextEdit(const CRect& rect, CControlListener* l, int32_t t, UTF8StringPtr txt,
                     CBitmap* background, const int32_t st)
    : CTextLabel(rect, txt, background, st)
{
    listener = l;
    tag = t;
    setWantsFocus(true);
}

CTextEdit::CTextEdit(const CTextEdit& other) : CTextLabel(other) {}

void CTextEdit::draw(CDrawContext* context)
{
    if (!typing_) {
        CTextLabel::draw(context);
        return;
    }
    drawBack(context);
    const std::string shown = typed_ + "|";
    drawText(context, shown.c_str());
    setDirty(false);
}

CMouseEventResult CTextEdit::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // The focus (given by the container before this call) starts the typing.
    if (getFrame() && getFrame()->getFocusView() != this) getFrame()->setFocusView(this);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CTextEdit::takeFocus()
{
    if (typing_) return;
    typing_ = true;
    cancelled_ = false;
    typed_ = text;
    beginEdit();
    setDirty(true);
}

void CTextEdit::looseFocus()
{
    // A second call finds typing_ false and returns, so each beginEdit gets one endEdit.
    if (!typing_) return;
    typing_ = false;
    if (!cancelled_) setText(typed_.c_str());
    setDirty(true);
    valueChanged();
    endEdit();
}

int32_t CTextEdit::onKeyDown(VstKeyCode& keyCode)
{
    if (!typing_) return -1;
    const bool confirm = keyCode.virt == VKEY_RETURN || keyCode.virt == VKEY_ENTER;
    if (confirm || keyCode.virt == VKEY_ESCAPE) {
        // Set before the focus goes, because looseFocus reads it to choose between keeping and
        // dropping typed_.
        cancelled_ = !confirm;
        if (getFrame())
            getFrame()->setFocusView(nullptr);
        else
            looseFocus();
        return 1;
    }
    // For é, stored as C3 A9, the loop drops A9 and the line after it drops C3; plain ASCII skips
    // the loop. On empty text nothing is removed, yet the key still counts as handled.
    if (keyCode.virt == VKEY_BACK) {
        // Remove one UTF-8 character: its continuation bytes, then its lead byte.
        while (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0xC0) == 0x80)
            typed_.pop_back();
        if (!typed_.empty()) typed_.pop_back();
    } else if (keyCode.virt == VKEY_SPACE) {
        typed_ += ' ';
    } else if (keyCode.character >= 0x20 && keyCode.character < 0x7F) {
        typed_ += static_cast<char>(keyCode.character);
    } else {
        return -1;
    }
    setDirty(true);
    return 1;
}

}  // namespace VSTGUI
