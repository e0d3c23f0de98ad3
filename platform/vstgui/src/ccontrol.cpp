/*
 * Keeps a control's value, counts nested edits and passes changes on to the listener, the
 * dependents and the frame. Changing the value and announcing it are separate steps: setValue only
 * stores, and the caller then calls valueChanged between beginEdit and endEdit. Redrawing relies
 * on oldValue, the value last drawn. The film strip classes at the end pick a picture from the
 * normalized value.
 */
#include "vstgui/ccontrol.h"

#include "filmstrip.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"

namespace VSTGUI {

IdStringPtr CControl::kMessageValueChanged = "kMessageValueChanged";
IdStringPtr CControl::kMessageBeginEdit = "kMessageBeginEdit";
IdStringPtr CControl::kMessageEndEdit = "kMessageEndEdit";
int32_t CControl::kDefaultValueModifier = kControl;

CControl::CControl(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background)
    : CView(rect), listener(l), tag(t)
{
    setBackground(background);
    setTransparency(false);
    setWantsFocus(false);
}

// The copy shares the listener but starts with no dependents, since IDependency is built afresh.
CControl::CControl(const CControl& other)
    : CView(other), IDependency(), listener(other.listener), tag(other.tag),
      oldValue(other.oldValue), defaultValue(other.defaultValue), value(other.value),
      vmin(other.vmin), vmax(other.vmax), wheelInc(other.wheelInc)
{}

void CControl::setValue(float val)
{
    if (val < vmin) val = vmin;
    if (val > vmax) val = vmax;
    value = val;
}

void CControl::setValueNormalized(float val)
{
    if (val < 0.f) val = 0.f;
    if (val > 1.f) val = 1.f;
    // With vmin 2 and a range of 8, 0.25 becomes 4.
    setValue(vmin + getRange() * val);
}

float CControl::getValueNormalized() const
{
    const float range = getRange();
    // An empty range gives 0 instead of dividing by zero.
    return range == 0.f ? 0.f : (value - vmin) / range;
}

void CControl::bounceValue()
{
    if (value > vmax) value = vmax;
    if (value < vmin) value = vmin;
}

void CControl::setTag(int32_t val)
{
    // Called while the old tag still stands, so a listener can drop what it filed under it before
    // the new one arrives.
    if (listener) listener->controlTagWillChange(this);
    tag = val;
    if (listener) listener->controlTagDidChange(this);
}

void CControl::beginEdit()
{
    // Only the outermost call is announced: two nested begins and two ends give one begin and one
    // end message. The frame hears first here and last in endEdit, so its edit encloses the
    // listener's.
    if (++beginEditCount != 1) return;
    if (CFrame* frame = getFrame()) frame->beginEdit(tag);
    if (listener) listener->controlBeginEdit(this);
    changed(kMessageBeginEdit);
}

void CControl::endEdit()
{
    // An end without a begin is ignored, which keeps the count from going below zero.
    if (beginEditCount == 0) return;
    if (--beginEditCount != 0) return;
    if (listener) listener->controlEndEdit(this);
    changed(kMessageEndEdit);
    if (CFrame* frame = getFrame()) frame->endEdit(tag);
}

void CControl::valueChanged()
{
    if (listener) listener->valueChanged(this);
    changed(kMessageValueChanged);
}

bool CControl::checkDefaultValue(CButtonState button)
{
    // The modifiers must match exactly; an extra one held down prevents the reset. The result is
    // true even if the value already was the default and nothing was reported.
    if (!button.isLeftButton() || button.getModifierState() != kDefaultValueModifier) return false;
    if (defaultValue != value) {
        beginEdit();
        setValue(defaultValue);
        valueChanged();
        endEdit();
    }
    return true;
}

bool CControl::isDirty() const { return oldValue != value || CView::isDirty(); }

void CControl::setDirty(bool state)
{
    // Forcing a redraw at value 0.5 sets oldValue to -1; at value -1 it becomes 0, so the two
    // differ in both cases.
    CView::setDirty(state);
    // The old value is the value last drawn; a forced redraw makes it differ.
    if (state)
        oldValue = value != -1.f ? -1.f : 0.f;
    else
        oldValue = value;
}

void IMultiBitmapControl::autoComputeHeightOfOneImage()
{
    if (auto* view = dynamic_cast<CView*>(this)) heightOfOneImage = view->getHeight();
}

void IMultiBitmapControl::takeStrip(const CBitmap* strip, CCoord frameHeight)
{
    heightOfOneImage = frameHeight;
    // A strip 200 high with frames of 40 gives 5; a partial last frame is dropped. Without a strip
    // or a positive height the earlier count stays.
    if (strip && heightOfOneImage > 0)
        subPixmaps = static_cast<int32_t>(strip->getHeight() / heightOfOneImage);
}

void IMultiBitmapControl::takeStrip(int32_t frames, CCoord frameHeight)
{
    // The creator's count holds even when the strip holds more frames (an extra state after
    // the positions, or a strip shared by controls of different resolutions).
    subPixmaps = frames;
    heightOfOneImage = frameHeight;
}

// --- CFilmStripControl

CFilmStripControl::CFilmStripControl(const CRect& rect, CControlListener* l, int32_t t,
                                     CBitmap* background, const CPoint& off)
    : CControl(rect, l, t, background), offset(off)
{
    takeStrip(background, size.getHeight());
}

CFilmStripControl::CFilmStripControl(const CRect& rect, CControlListener* l, int32_t t,
                                     int32_t frames, CCoord frameHeight, CBitmap* background,
                                     const CPoint& off)
    : CControl(rect, l, t, background), offset(off)
{
    takeStrip(frames, frameHeight);
}

void CFilmStripControl::setHeightOfOneImage(const CCoord& height)
{
    // Recounts the frames from the background, replacing a count given to the constructor.
    takeStrip(getBackground(), height);
}

void CFilmStripControl::draw(CDrawContext* context)
{
    if (CBitmap* background = getDrawBackground()) {
        // Frame 3 with a height of 40 starts 120 rows below the offset.
        const int32_t frame = frameOfValue(getValueNormalized(), subPixmaps);
        background->draw(context, size, CPoint(offset.x, offset.y + frame * heightOfOneImage));
    }
    setDirty(false);
}

}  // namespace VSTGUI
