/*
 * Sends mouse and wheel input to the modal view when one is set and to CFrame otherwise. The modal
 * route runs through toModal, which holds a reference during the call because the handler may
 * close the view. The modalView pointer itself owns nothing, so it must be cleared before the view
 * it names is freed.
 */
#include "frame/kvt_modal_frame.h"

#include "vstgui/cdrawcontext.h"

using namespace VSTGUI;

KVTModalFrame::KVTModalFrame(const CRect& frameSize, VSTGUIEditorInterface* editor)
    : CFrame(frameSize, editor)
{}

KVTModalFrame::KVTModalFrame(const CRect& frameSize, void* systemWindow,
                             VSTGUIEditorInterface* editor)
    : CFrame(frameSize, systemWindow, editor)
{}

KVTModalFrame::~KVTModalFrame() = default;

void KVTModalFrame::drawClipped(CDrawContext* context, const CRect& updateRect, bool withModalView)
{
    if (!context || updateRect.getWidth() <= 0 || updateRect.getHeight() <= 0) return;
    // Keeps the context alive until its clip has been restored at the end.
    CBaseObjectGuard keep(context);
    CRect previousClip;
    context->getClipRect(previousClip);
    CRect clip(updateRect);
    // The update rectangle can narrow the caller's clip but not widen it: 0 to 100 within 50 to
    // 200 leaves 50 to 100.
    clip.bound(previousClip);
    context->setClipRect(clip);
    CViewContainer::drawRect(context, updateRect);
    // Drawn after the children, so the modal view lies on top of them.
    if (withModalView && modalView && modalView->getViewSize().rectOverlap(updateRect))
        modalView->drawRect(context, updateRect);
    context->setClipRect(previousClip);
}

// Callers must check modalView first, since it is used here without a null test.
template <typename Handler>
auto KVTModalFrame::toModal(Handler handler)
{
    // A local copy is needed because the handler may clear or replace modalView.
    CView* view = modalView;
    view->remember();
    auto result = handler(view);
    // A modal view that gave up its last reference in its handler is gone after this call:
    // it must not get the next event.
    if (view->getNbReference() == 1 && modalView == view) modalView = nullptr;
    // A count of 1 above means that only the reference taken here is left, so this call then frees
    // the view. Comparing the pointers as well spares a new modal view set by the handler.
    view->forget();
    return result;
}

CMouseEventResult KVTModalFrame::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!modalView) return CFrame::onMouseDown(where, buttons);
    return toModal([&](CView* view) { return view->onMouseDown(where, buttons); });
}

CMouseEventResult KVTModalFrame::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    if (!modalView) return CFrame::onMouseUp(where, buttons);
    return toModal([&](CView* view) { return view->onMouseUp(where, buttons); });
}

CMouseEventResult KVTModalFrame::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!modalView) return CFrame::onMouseMoved(where, buttons);
    return toModal([&](CView* view) { return view->onMouseMoved(where, buttons); });
}

bool KVTModalFrame::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                            const CButtonState& buttons)
{
    if (!modalView) return CFrame::onWheel(where, axis, distance, buttons);
    return toModal([&](CView* view) { return view->onWheel(where, axis, distance, buttons); });
}

CMouseEventResult KVTModalFrame::platformOnMouseDown(CPoint& where, const CButtonState& buttons)
{
    CBaseObjectGuard keep(this);
    return onMouseDown(where, buttons);
}

void KVTModalFrame::closeModal()
{
    // Only the pointer is cleared; the view is neither removed from the frame nor released.
    modalView = nullptr;
    invalid();
}

void KVTModalFrame::onViewRemoved(CView* view)
{
    // Cleared first, so getModal no longer returns the departing view while CFrame handles the
    // removal.
    if (view == modalView) modalView = nullptr;
    CFrame::onViewRemoved(view);
}
