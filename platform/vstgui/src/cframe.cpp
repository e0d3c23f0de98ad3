/*
 * Runs the root of a view tree: window events go down to the views, and size changes and invalid
 * areas go back up to the window. Input enters through the platformOn... methods, and the handlers
 * behind them choose between the modal view, the focus view, the view under the mouse and the
 * container's own dispatch. onViewRemoved() clears whichever of those three pointers names the
 * view that goes away.
 */
#include "vstgui/cframe.h"

#include "platform_frames.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/coptionmenu.h"
#include "vstgui/iplatformframe.h"
#include "vstgui/runloop.h"

namespace VSTGUI {

CFrame::CFrame(const CRect& rect, VSTGUIEditorInterface* editor)
    : CViewContainer(rect), editor_(editor)
{
    CView::attached(nullptr);
    setBackgroundColor(kGreyCColor);
}

CFrame::CFrame(const CRect& rect, void* systemWindow, VSTGUIEditorInterface* editor)
    : CFrame(rect, editor)
{
    open(systemWindow);
}

CFrame::~CFrame()
{
    // The views go while the frame can still be told of them.
    modalView_ = nullptr;
    // Focus and hover end before removeAll(), so both views get their closing calls while still in
    // the tree. The window goes last because invalidRect() uses it and may be called during the
    // removals.
    setFocusView(nullptr);
    setMouseOverView(nullptr, CPoint(), 0);
    removeAll();
    delete platformFrame_;
}

bool CFrame::open(void* systemWindow, const PlatformType& type)
{
    if (platformFrame_) return false;
    platformFrame_ = createPlatformFrame(this, getViewSize(), systemWindow, type);
    if (platformFrame_) invalid();
    return platformFrame_ != nullptr;
}

void CFrame::close()
{
    // A modal view still shown goes with the others.
    modalView_ = nullptr;
    setFocusView(nullptr);
    setMouseOverView(nullptr, CPoint(), 0);
    removeAll();
    delete platformFrame_;
    platformFrame_ = nullptr;
    // Has to stay last, since it drops a reference to the frame and may destroy it. platformFrame_
    // is null by then, so the destructor's delete does nothing.
    forget();
}

void CFrame::idle()
{
    if (CView::kDirtyCallAlwaysOnMainThread) return;
    invalidateDirtyViews();
}

void CFrame::doIdleStuff()
{
    if (editor_) editor_->doIdleStuff();
}

uint32_t CFrame::getTicks() const { return static_cast<uint32_t>(RunLoop::getTicks()); }

int32_t CFrame::getKnobMode() const
{
    // An editor answers -1 to make no choice; a missing editor counts the same.
    const int32_t mode = editor_ ? editor_->getKnobMode() : -1;
    return mode == -1 ? kCircularMode : mode;
}

void CFrame::beginEdit(int32_t index)
{
    if (editor_) editor_->beginEdit(index);
}

void CFrame::endEdit(int32_t index)
{
    if (editor_) editor_->endEdit(index);
}

// A view is refused while another modal view is shown or if it is already attached. On success the
// frame takes over the caller's reference; on failure the caller still has it. Passing null ends
// the modal state and hands that reference back, so the caller must release it.
bool CFrame::setModalView(CView* view)
{
    if (view && (modalView_ || view->isAttached())) return false;
    // checkMouseViews() does nothing while a modal view is up, so the current hover view must get
    // its exit now.
    setMouseOverView(nullptr, CPoint(), 0);
    if (modalView_) {
        // The frame gives the view back without releasing it.
        CView* old = modalView_;
        modalView_ = nullptr;
        removeView(old, false);
    }
    if (!view) return true;
    if (!addView(view)) return false;
    modalView_ = view;
    return true;
}

void CFrame::setFocusView(CView* view)
{
    if (view == focusView_) return;
    CView* old = focusView_;
    // Stored before the old view is told, so its handler already sees the new state. looseFocus()
    // may itself move the focus, hence the second test before takeFocus().
    focusView_ = view;
    if (old) old->looseFocus();
    if (focusView_ && focusView_ == view) focusView_->takeFocus();
}

bool CFrame::getCurrentMouseLocation(CPoint& where) const
{
    return platformFrame_ && platformFrame_->getCurrentMousePosition(where);
}

CButtonState CFrame::getCurrentMouseButtons() const
{
    CButtonState buttons;
    if (platformFrame_) platformFrame_->getCurrentMouseButtons(buttons);
    return buttons;
}

bool CFrame::setSize(CCoord width, CCoord height)
{
    CRect rect(getViewSize());
    rect.setWidth(width).setHeight(height);
    setViewSize(rect);
    return true;
}

bool CFrame::setPosition(CCoord x, CCoord y) { return false; }

bool CFrame::getPosition(CCoord& x, CCoord& y) const
{
    CPoint where;
    if (!platformFrame_ || !platformFrame_->getGlobalPosition(where)) return false;
    x = where.x;
    y = where.y;
    return true;
}

void CFrame::setViewSize(const CRect& rect, bool invalidate)
{
    if (rect == getViewSize()) return;
    CViewContainer::setViewSize(rect, invalidate);
    mouseableArea = rect;
    if (platformFrame_) platformFrame_->setSize(rect);
}

void CFrame::drawRect(CDrawContext* context, const CRect& updateRect)
{
    if (!context || updateRect.getWidth() <= 0 || updateRect.getHeight() <= 0) return;
    context->remember();
    // Views draw only where the old clip and the update area overlap: a clip from x 0 to 100 and
    // an update from 50 to 150 leave 50 to 100.
    CRect oldClip;
    context->getClipRect(oldClip);
    CRect newClip(updateRect);
    newClip.bound(oldClip);
    context->setClipRect(newClip);
    CViewContainer::drawRect(context, updateRect);
    context->setClipRect(oldClip);
    context->forget();
}

void CFrame::invalidRect(const CRect& rect)
{
    if (platformFrame_ && isVisible()) platformFrame_->invalidRect(rect);
}

CMouseEventResult CFrame::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (modalView_) {
        if (!modalView_->isVisible() || !modalView_->getMouseEnabled())
            return kMouseEventNotHandled;
        CView* view = modalView_;
        // The handler may remove the view, as a click on the splash screen does. The guard keeps
        // it alive for isChild(), because a removed view must not become the mouse-down view.
        CBaseObjectGuard guard(view);
        CPoint point(where);
        const CMouseEventResult result = view->onMouseDown(point, buttons);
        if (result == kMouseEventHandled && isChild(view)) setMouseDownView(view);
        return result;
    }
    if (focusView_ && getViewAt(where, true, true) != focusView_) setFocusView(nullptr);
    return CViewContainer::onMouseDown(where, buttons);
}

CMouseEventResult CFrame::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    const CMouseEventResult result = CViewContainer::onMouseUp(where, buttons);
    // Comes after the container's handling, because hover isn't updated while a mouse-down view is
    // set.
    checkMouseViews(where, buttons & kModifierMask);
    return result;
}

CMouseEventResult CFrame::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    CMouseEventResult result = CViewContainer::onMouseMoved(where, buttons);
    if (result != kMouseEventNotHandled || modalView_) return result;
    // Views under a mouse without a press follow the pointer, e.g. for hover frames.
    const CButtonState modifiers(buttons & kModifierMask);
    checkMouseViews(where, modifiers);
    if (mouseOverView_) {
        CView* view = mouseOverView_;
        CBaseObjectGuard guard(view);
        CPoint point(where);
        view->frameToLocal(point);
        result = view->onMouseMoved(point, modifiers);
    }
    return result;
}

CMouseEventResult CFrame::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    setMouseOverView(nullptr, where, buttons);
    return kMouseEventHandled;
}

bool CFrame::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                     const CButtonState& buttons)
{
    // The wheel is ignored during a press. After normal handling hover is checked again, as
    // scrolling can put another view under a still pointer.
    if (getMouseDownView()) return false;
    if (modalView_) {
        CBaseObjectGuard guard(modalView_);
        return modalView_->onWheel(where, axis, distance, buttons);
    }
    const bool result = CViewContainer::onWheel(where, axis, distance, buttons);
    checkMouseViews(where, buttons);
    return result;
}

int32_t CFrame::onKeyDown(VstKeyCode& keyCode)
{
    // -1 means unhandled; the modal view gets the key only if the focus view leaves it at that.
    int32_t result = -1;
    if (focusView_) {
        CBaseObjectGuard guard(focusView_);
        result = focusView_->onKeyDown(keyCode);
    }
    if (result == -1 && modalView_) result = modalView_->onKeyDown(keyCode);
    return result;
}

int32_t CFrame::onKeyUp(VstKeyCode& keyCode)
{
    int32_t result = -1;
    if (focusView_) result = focusView_->onKeyUp(keyCode);
    if (result == -1 && modalView_) result = modalView_->onKeyUp(keyCode);
    return result;
}

void CFrame::checkMouseViews(const CPoint& where, const CButtonState& buttons)
{
    if (modalView_ || getMouseDownView()) return;
    setMouseOverView(getViewAt(where, true, true), where, buttons);
}

// The frame holds one reference to the hover view, taken here and released here or in
// onViewRemoved().
void CFrame::setMouseOverView(CView* view, const CPoint& where, const CButtonState& buttons)
{
    if (view == mouseOverView_) return;
    CBaseObjectGuard guard(view);
    if (CView* old = mouseOverView_) {
        // Cleared before onMouseExited(), so if that handler removes the view, onViewRemoved()
        // finds no match and the reference is released just once, below.
        mouseOverView_ = nullptr;
        CPoint point(where);
        old->frameToLocal(point);
        old->onMouseExited(point, buttons);
        old->forget();
    }
    // The exit handler may have detached the new view; then no hover view is set.
    if (view && view->isAttached()) {
        view->remember();
        mouseOverView_ = view;
        CPoint point(where);
        view->frameToLocal(point);
        view->onMouseEntered(point, buttons);
    }
}

void CFrame::onViewRemoved(CView* view)
{
    if (view == this) return;
    // Only the hover pointer carries a reference of its own, so the other two are just cleared.
    if (focusView_ == view) focusView_ = nullptr;
    if (mouseOverView_ == view) {
        mouseOverView_ = nullptr;
        view->forget();
    }
    if (modalView_ == view) modalView_ = nullptr;
}

bool CFrame::popupMenu(COptionMenu* menu, const CRect& where,
                       std::function<void(int32_t chosen)> done)
{
    return platformFrame_ && platformFrame_->popupMenu(menu, where, std::move(done));
}

void CFrame::platformDrawRect(CDrawContext* context, const CRect& rect) { drawRect(context, rect); }

CMouseEventResult CFrame::platformOnMouseDown(CPoint& where, const CButtonState& buttons)
{
    // A handler may call close(), which drops a reference to the frame; the guard keeps the frame
    // alive until the result is returned. The other platformOn... handlers hold one for the same
    // reason.
    CBaseObjectGuard guard(this);
    return onMouseDown(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseMoved(CPoint& where, const CButtonState& buttons)
{
    CBaseObjectGuard guard(this);
    return onMouseMoved(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseUp(CPoint& where, const CButtonState& buttons)
{
    CBaseObjectGuard guard(this);
    return onMouseUp(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseExited(CPoint& where, const CButtonState& buttons)
{
    CBaseObjectGuard guard(this);
    return onMouseExited(where, buttons);
}

bool CFrame::platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis,
                                  const float& distance, const CButtonState& buttons)
{
    CBaseObjectGuard guard(this);
    return onWheel(where, axis, distance, buttons);
}

int32_t CFrame::platformOnKeyDown(VstKeyCode& keyCode)
{
    CBaseObjectGuard guard(this);
    return onKeyDown(keyCode);
}

int32_t CFrame::platformOnKeyUp(VstKeyCode& keyCode)
{
    CBaseObjectGuard guard(this);
    return onKeyUp(keyCode);
}

}  // namespace VSTGUI
