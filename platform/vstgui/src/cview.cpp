/*
 * Holds what views have in common: a rectangle, a place in the view tree, a dirty flag and two
 * background bitmaps. A view's size is in the coordinates of its parent, and invalidRect hands
 * changed areas up through parentView_. attached sets the parent and frame that this relies on and
 * removed clears them, so invalidation has no effect on a view that is not attached.
 */
#include "vstgui/cview.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"

namespace VSTGUI {

IdStringPtr kMsgViewSizeChanged = "kMsgViewSizeChanged";
bool CView::kDirtyCallAlwaysOnMainThread = false;

namespace {

void exchange(CBitmap*& slot, CBitmap* bitmap)
{
    // Remembering first keeps the bitmap alive when slot already holds it and has the only
    // reference.
    if (bitmap) bitmap->remember();
    if (slot) slot->forget();
    slot = bitmap;
}

}  // namespace

CView::CView(const CRect& rect) : size(rect), mouseableArea(rect) {}

// The copy takes its own references to the bitmaps, but no parent, frame or attachment.
CView::CView(const CView& other)
    : CBaseObject(other), size(other.size), mouseableArea(other.mouseableArea),
      alpha_(other.alpha_), mouseEnabled_(other.mouseEnabled_), visible_(other.visible_),
      transparent_(other.transparent_), wantsFocus_(other.wantsFocus_)
{
    setBackground(other.background_);
    setDisabledBackground(other.disabledBackground_);
}

CView::~CView()
{
    exchange(background_, nullptr);
    exchange(disabledBackground_, nullptr);
}

void CView::drawRect(CDrawContext* context, const CRect& updateRect)
{
    draw(context);
    setDirty(false);
}

CMouseEventResult CView::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventNotImplemented;
}
CMouseEventResult CView::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventNotImplemented;
}
CMouseEventResult CView::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventNotImplemented;
}
CMouseEventResult CView::onMouseEntered(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventNotImplemented;
}
CMouseEventResult CView::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventNotImplemented;
}

bool CView::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    return false;
}

bool CView::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                    const CButtonState& buttons)
{
    if (axis != kMouseWheelAxisY) return false;
    return onWheel(where, distance, buttons);
}

// With the switch off, the flag waits for a container's invalidateDirtyViews to turn it into a
// repaint, and drawRect clears it. With the switch on, nothing is left pending.
void CView::setDirty(bool state)
{
    if (kDirtyCallAlwaysOnMainThread) {
        if (state) invalidRect(size);
        dirty_ = false;
        return;
    }
    dirty_ = state;
}

void CView::invalidRect(const CRect& rect)
{
    if (attached_ && visible_ && parentView_) parentView_->invalidRect(rect);
}

void CView::setViewSize(const CRect& rect, bool invalidate)
{
    if (rect == size) return;
    // The old area is invalidated while size still names it; setDirty then covers the new one.
    if (invalidate) invalid();
    size = rect;
    if (invalidate) setDirty(true);
    if (parentView_) parentView_->notify(this, kMsgViewSizeChanged);
}

void CView::setVisible(bool visible)
{
    if (visible_ == visible) return;
    // invalidRect ignores hidden views, so hiding must invalidate before the flag changes and
    // showing after it.
    if (!visible) invalid();
    visible_ = visible;
    if (visible) invalid();
}

void CView::setAlphaValue(float alpha)
{
    if (alpha_ == alpha) return;
    alpha_ = alpha;
    invalid();
}

void CView::setBackground(CBitmap* background)
{
    exchange(background_, background);
    setDirty(true);
}

void CView::setDisabledBackground(CBitmap* background)
{
    exchange(disabledBackground_, background);
    // This bitmap is drawn only while the mouse is disabled, so otherwise there is nothing to
    // repaint.
    if (!mouseEnabled_) setDirty(true);
}

CBitmap* CView::getDrawBackground() const
{
    if (!mouseEnabled_ && disabledBackground_) return disabledBackground_;
    return background_;
}

bool CView::attached(CView* parent)
{
    if (attached_) return false;
    parentView_ = parent;
    // A view attached to nothing is the top of its tree: a frame.
    frame_ = parent ? parent->getFrame() : dynamic_cast<CFrame*>(this);
    attached_ = true;
    return true;
}

bool CView::removed(CView* parent)
{
    if (!attached_) return false;
    // The frame is told while the view still knows its parent and frame.
    if (frame_) frame_->onViewRemoved(this);
    parentView_ = nullptr;
    frame_ = nullptr;
    attached_ = false;
    return true;
}

// A plain view has no coordinates of its own; only containers on the way up shift the point.
CPoint& CView::frameToLocal(CPoint& point) const
{
    if (parentView_) return parentView_->frameToLocal(point);
    return point;
}

CPoint& CView::localToFrame(CPoint& point) const
{
    if (parentView_) return parentView_->localToFrame(point);
    return point;
}

}  // namespace VSTGUI
