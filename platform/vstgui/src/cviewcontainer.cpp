/*
 * Keeps an ordered list of child views and passes drawing, mouse events and invalidation between
 * them and the parent. Later children lie on top: drawing runs from the front of the list to its
 * back, hit tests the other way. Coordinates change at this level, going down by subtracting
 * size.left and size.top and going up by adding them. A press that a child handles makes it
 * mouseDownView_, which then receives the moves and the release until it lets go or leaves the
 * container.
 */
#include "vstgui/cviewcontainer.h"

#include <algorithm>

#include "vstgui/cbitmap.h"
#include "vstgui/ccontrol.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/cframe.h"

namespace VSTGUI {

CViewContainer::CViewContainer(const CRect& rect) : CView(rect) { setTransparency(false); }

CViewContainer::~CViewContainer() { removeAll(); }

// The list takes over the caller's reference: nothing is remembered here, and removal with
// withForget gives it up.
bool CViewContainer::addView(CView* view)
{
    if (!view || view->isAttached()) return false;
    children_.push_back(view);
    if (isAttached()) view->attached(this);
    // Comes after attaching, since an unattached view cannot invalidate anything.
    view->invalid();
    return true;
}

bool CViewContainer::removeView(CView* view, bool withForget)
{
    auto it = std::find(children_.begin(), children_.end(), view);
    if (it == children_.end()) return false;
    // Must precede removed, which cuts the path to the parent that the repaint request takes.
    view->invalid();
    children_.erase(it);
    if (mouseDownView_ == view) setMouseDownView(nullptr);
    if (view->isAttached()) view->removed(this);
    if (withForget) view->forget();
    return true;
}

bool CViewContainer::removeAll(bool withForget)
{
    setMouseDownView(nullptr);
    while (!children_.empty()) {
        CView* view = children_.back();
        children_.pop_back();
        if (view->isAttached()) view->removed(this);
        if (withForget) view->forget();
    }
    // Nothing of the list's storage outlives the views.
    std::vector<CView*>().swap(children_);
    return true;
}

bool CViewContainer::isChild(const CView* view) const
{
    return std::find(children_.begin(), children_.end(), view) != children_.end();
}

CView* CViewContainer::getView(int32_t index) const
{
    if (index < 0 || index >= getNbViews()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// where is in the parent's coordinates: with size at (10, 20), a point (15, 25) is tested against
// the children as (5, 5). In a deep search, a container that is hit but has no matching child
// there is returned itself.
CView* CViewContainer::getViewAt(const CPoint& where, bool deep, bool mustbeMouseEnabled) const
{
    CPoint local(where);
    local.offset(-size.left, -size.top);
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        CView* view = *it;
        if (!view->isVisible() || !view->getMouseableArea().pointInside(local)) continue;
        if (mustbeMouseEnabled && !view->getMouseEnabled()) continue;
        if (deep) {
            if (auto* container = dynamic_cast<CViewContainer*>(view)) {
                if (CView* inner = container->getViewAt(local, deep, mustbeMouseEnabled))
                    return inner;
            }
        }
        return view;
    }
    return nullptr;
}

void CViewContainer::setBackgroundColor(const CColor& color)
{
    backgroundColor_ = color;
    setDirty(true);
}

void CViewContainer::draw(CDrawContext* context) { drawRect(context, size); }

void CViewContainer::drawBackgroundRect(CDrawContext* context, const CRect& updateRect)
{
    const CRect local(0, 0, getWidth(), getHeight());
    if (CBitmap* bitmap = getDrawBackground()) {
        bitmap->draw(context, local, backgroundOffset_);
    } else if (!getTransparency()) {
        context->setFillColor(backgroundColor_);
        context->drawRect(updateRect, kDrawFilled);
    }
}

void CViewContainer::drawRect(CDrawContext* context, const CRect& updateRect)
{
    const CPoint savedOffset = context->getOffset();
    CRect savedClip;
    context->getClipRect(savedClip);

    // Children and background are drawn in this container's own coordinates.
    CRect local(updateRect);
    // With size (10, 20, 110, 120), an update of (0, 0, 50, 50) is cut to (10, 20, 50, 50) and
    // becomes (0, 0, 40, 30).
    local.bound(size);
    local.offset(-size.left, -size.top);
    context->setOffset(savedOffset + size.getTopLeft());
    CRect clip(savedClip);
    clip.offset(-size.left, -size.top);
    clip.bound(local);
    context->setClipRect(clip);
    drawBackgroundRect(context, clip);

    for (CView* view : std::vector<CView*>(children_)) {
        if (!view->isVisible() || view->getAlphaValue() <= 0 || !view->checkUpdate(clip)) continue;
        CRect viewClip(view->getViewSize());
        viewClip.bound(clip);
        if (viewClip.isEmpty()) continue;
        context->setClipRect(viewClip);
        const float alpha = context->getGlobalAlpha();
        // Alpha multiplies down the tree, so 0.5 inside 0.5 draws at 0.25; the old value is put
        // back for the next sibling.
        context->setGlobalAlpha(alpha * view->getAlphaValue());
        view->drawRect(context, viewClip);
        context->setGlobalAlpha(alpha);
    }
    // The saved clip was read under the saved offset, so the offset is restored first.
    context->setOffset(savedOffset);
    context->setClipRect(savedClip);
    setDirty(false);
}

void CViewContainer::setMouseDownView(CView* view)
{
    // The container owns a reference to the pressed view; remembering first keeps it alive when
    // the same view is set again.
    if (view) view->remember();
    if (mouseDownView_) mouseDownView_->forget();
    mouseDownView_ = view;
}

CMouseEventResult CViewContainer::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    CPoint local(where);
    local.offset(-size.left, -size.top);
    for (CView* view : std::vector<CView*>(children_.rbegin(), children_.rend())) {
        // isChild only compares pointers and stands first, so a view removed by an earlier handler
        // is not touched here.
        if (!isChild(view) || !view->isVisible() || !view->getMouseEnabled() ||
            !view->hitTest(local, buttons))
            continue;
        auto* control = dynamic_cast<CControl*>(view);
        if (control && control->getListener() && buttons.getModifierState() &&
            control->getListener()->controlModifierClicked(control, buttons) != 0)
            return kMouseEventHandled;
        CBaseObjectGuard guard(view);
        // Focus comes before the click, so a CTextEdit is already typing when its onMouseDown
        // runs.
        if (view->wantsFocus() && getFrame()) getFrame()->setFocusView(view);
        CPoint point(local);
        const CMouseEventResult result = view->onMouseDown(point, buttons);
        if (result == kMouseEventNotHandled || result == kMouseEventNotImplemented) continue;
        // The view may have left the tree while it handled the click.
        if (result == kMouseEventHandled && isChild(view)) setMouseDownView(view);
        return result;
    }
    return kMouseEventNotHandled;
}

CMouseEventResult CViewContainer::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    if (!mouseDownView_) return kMouseEventNotHandled;
    CView* view = mouseDownView_;
    CBaseObjectGuard guard(view);
    // This drops the container's reference before the call; guard keeps the view alive through
    // onMouseUp.
    setMouseDownView(nullptr);
    CPoint local(where);
    local.offset(-size.left, -size.top);
    view->onMouseUp(local, buttons);
    return kMouseEventHandled;
}

CMouseEventResult CViewContainer::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!mouseDownView_) return kMouseEventNotHandled;
    CView* view = mouseDownView_;
    CBaseObjectGuard guard(view);
    CPoint local(where);
    local.offset(-size.left, -size.top);
    const CMouseEventResult result = view->onMouseMoved(local, buttons);
    // A view that does not implement moves keeps the press. Any other result than handled ends it,
    // unless the handler has already put another view in its place.
    if (result != kMouseEventHandled && result != kMouseEventNotImplemented) {
        if (mouseDownView_ == view) setMouseDownView(nullptr);
        return kMouseEventNotHandled;
    }
    return kMouseEventHandled;
}

bool CViewContainer::onWheel(const CPoint& where, const CMouseWheelAxis& axis,
                             const float& distance, const CButtonState& buttons)
{
    CPoint local(where);
    local.offset(-size.left, -size.top);
    for (CView* view : std::vector<CView*>(children_.rbegin(), children_.rend())) {
        if (!isChild(view) || !view->isVisible() || !view->getMouseEnabled() ||
            !view->getMouseableArea().pointInside(local))
            continue;
        CBaseObjectGuard guard(view);
        if (view->onWheel(local, axis, distance, buttons)) return true;
    }
    return false;
}

bool CViewContainer::isDirty() const
{
    if (CView::isDirty()) return true;
    const CRect local(0, 0, getWidth(), getHeight());
    for (CView* view : children_) {
        if (!view->isVisible() || !view->isDirty()) continue;
        CRect r(view->getViewSize());
        r.bound(local);
        // A dirty child wholly outside the container's area does not count.
        if (!r.isEmpty()) return true;
    }
    return false;
}

bool CViewContainer::invalidateDirtyViews()
{
    if (!isVisible()) return true;
    if (CView::isDirty()) {
        // One repaint of the whole area covers the children too. The flags stay set until drawing
        // clears them.
        invalid();
        return true;
    }
    for (CView* view : std::vector<CView*>(children_)) {
        if (!view->isVisible() || !view->isDirty()) continue;
        if (auto* container = dynamic_cast<CViewContainer*>(view)) {
            container->invalidateDirtyViews();
        } else {
            view->invalid();
        }
    }
    return true;
}

// Takes a rectangle in the children's coordinates: with size (10, 20, 110, 120), (5, 5, 15, 15)
// goes up as (15, 25, 25, 35). Parts outside size are cut off.
void CViewContainer::invalidRect(const CRect& rect)
{
    CRect r(rect);
    r.offset(size.left, size.top);
    r.bound(size);
    if (!r.isEmpty()) CView::invalidRect(r);
}

bool CViewContainer::attached(CView* parent)
{
    if (!CView::attached(parent)) return false;
    // The base call has set the frame by now, which each child reads from this container.
    for (CView* view : children_) view->attached(this);
    return true;
}

bool CViewContainer::removed(CView* parent)
{
    if (!isAttached()) return false;
    setMouseDownView(nullptr);
    for (CView* view : children_) view->removed(this);
    return CView::removed(parent);
}

// For a container at (10, 20) within one at (100, 0), in a frame at (0, 0), the frame point (115,
// 30) becomes (5, 10).
CPoint& CViewContainer::frameToLocal(CPoint& point) const
{
    point.offset(-size.left, -size.top);
    return CView::frameToLocal(point);
}

CPoint& CViewContainer::localToFrame(CPoint& point) const
{
    point.offset(size.left, size.top);
    return CView::localToFrame(point);
}

}  // namespace VSTGUI
