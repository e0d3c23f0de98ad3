/*
 * Restyles a text label as the pointer crosses it: entering and moving compare the pointer with a
 * fixed horizontal range, and leaving restores the plain look. A double-click inside the range
 * sets the value to 1 and calls the listener directly, without an edit gesture. Guide mode
 * suspends these reactions, but the setters keep working.
 */
#include "displays/ckvt_hit_hint_label.h"

#include <cstring>

using namespace VSTGUI;

CKVTHitHintLabel::CKVTHitHintLabel(const CRect& rect, CControlListener* labelListener,
                                   int32_t labelTag, double minX, double maxX,
                                   const char* labelText, CBitmap* background, int32_t labelStyle)
    : CTextLabel(rect, labelText, background, labelStyle), hotMinX(minX), hotMaxX(maxX)
{
    // The base constructor call carries neither listener nor tag, so both are filled in here.
    listener = labelListener;
    setTag(labelTag);
    setFontColor(normalFontColor);
    setFontStyle(kNormalFace);
}

CKVTHitHintLabel::~CKVTHitHintLabel() = default;

void CKVTHitHintLabel::draw(CDrawContext* context)
{
    drawBack(context);
    drawText(context, text.c_str());
    setDirty(false);
}

bool CKVTHitHintLabel::isOverLink(const CPoint& where) const
{
    // Both ends are exclusive and the height is ignored: for a range of 100 to 200, x = 100 misses
    // and x = 101 hits. The label's left edge is not subtracted, so the limits must use the same
    // coordinates as the event.
    return hotMinX < where.x && where.x < hotMaxX;
}

void CKVTHitHintLabel::showPointerAt(const CPoint& where)
{
    if (isOverLink(where)) {
        setFontColor(linkFontColor);
        setFontStyle(kUnderlineFace);
    } else {
        showPlain();
    }
}

void CKVTHitHintLabel::showPlain()
{
    setFontColor(normalFontColor);
    setFontStyle(kNormalFace);
}

// The standard fonts are shared by every view: restyling one would restyle them all, so the
// label restyles a copy of its own.
void CKVTHitHintLabel::setFontStyle(int32_t face)
{
    // Pointer moves come here repeatedly; leaving early avoids a new font copy for each of them.
    if (fontID->getStyle() == face) return;
    auto* own = new CFontDesc(*fontID);
    own->setStyle(face);
    setFont(own);
    // setFont keeps its own reference, so the one from new is given back; otherwise each style
    // change would leak a font.
    own->forget();
}

CMouseEventResult CKVTHitHintLabel::onMouseEntered(CPoint& where, const CButtonState& buttons)
{
    if (guideMode) return kMouseEventHandled;
    showPointerAt(where);
    // This replaces whatever text was showing, and leaving the label does not bring it back.
    setText(defaultText);
    return kMouseEventHandled;
}

CMouseEventResult CKVTHitHintLabel::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!guideMode) showPointerAt(where);
    return kMouseMoveEventHandledButDontNeedMoreEvents;
}

CMouseEventResult CKVTHitHintLabel::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    if (guideMode) return kMouseEventHandled;
    showPlain();
    setDirty(true);
    return kMouseEventHandled;
}

CMouseEventResult CKVTHitHintLabel::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isDoubleClick() || !listener) return kMouseEventNotHandled;
    if (!guideMode && isOverLink(where)) {
        value = 1.f;
        listener->valueChanged(this);
    }
    // With a listener present, a double-click is consumed even outside the range or in guide mode.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CKVTHitHintLabel::setFontColor(CColor color) { CTextLabel::setFontColor(color); }

void CKVTHitHintLabel::setDefaultText(const char* newText)
{
    if (!newText) newText = "";
    std::strncpy(defaultText, newText, kDefaultTextSize);
    // strncpy writes no terminator when the source fills the buffer, so the last byte is forced to
    // zero.
    defaultText[kDefaultTextSize - 1] = 0;
}

void CKVTHitHintLabel::setDefaultFontColor(CColor color)
{
    if (color == linkFontColor) return;
    linkFontColor = color;
    setDirty(true);
}

void CKVTHitHintLabel::setNormalFontColor(CColor color)
{
    normalFontColor = color;
    // Pointer events do not restyle the label in guide mode, so the colour has to be applied here.
    if (guideMode) setFontColor(color);
}
