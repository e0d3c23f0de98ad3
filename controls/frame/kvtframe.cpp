/*
 * Mouse and wheel events take one fork: with no modal view set they get the toolkit's own
 * handling, otherwise toModal hands them to the modal view alone. Drawing narrows the context's
 * clip while the container draws, then restores it. makeModal sets modalView without taking a
 * reference and closeModal clears it, so toModal holds one while a handler runs.
 */
#include "frame/kvtframe.h"

#include "vstgui/cdrawcontext.h"

using namespace VSTGUI;

KVTFrame::KVTFrame(const CRect& frameSize, VSTGUIEditorInterface* editor)
    : CFrame(frameSize, editor) {}

KVTFrame::~KVTFrame() = default;

void KVTFrame::drawRect(CDrawContext* context, const CRect& updateRect) {
  if (!context || updateRect.getWidth() <= 0 || updateRect.getHeight() <= 0) return;
  CBaseObjectGuard keep(context);
  CRect previousClip;
  context->getClipRect(previousClip);
  CRect clip(updateRect);
  // The clip becomes the overlap of both: an update of x 0 to 100 under a clip of 50 to 200 draws
  // 50 to 100.
  clip.bound(previousClip);
  context->setClipRect(clip);
  CViewContainer::drawRect(context, updateRect);
  context->setClipRect(previousClip);
}

void KVTFrame::idle() {
  if (!CView::kDirtyCallAlwaysOnMainThread) invalidateDirtyViews();
}

template <typename Handler>
auto KVTFrame::toModal(Handler handler) {
  // The local copy stays valid when the handler calls closeModal or makeModal, and a different
  // view set meanwhile stays in place.
  CView* view = modalView;
  view->remember();
  auto result = handler(view);
  // A modal view that gave up its last reference in its handler is gone after this call:
  // it must not get the next event.
  if (view->getNbReference() == 1 && modalView == view) modalView = nullptr;
  view->forget();
  return result;
}

CMouseEventResult KVTFrame::onMouseDown(CPoint& where, const CButtonState& buttons) {
  if (!modalView) return CFrame::onMouseDown(where, buttons);
  // The point goes on in the frame's coordinates without a hit test, so clicks outside the modal
  // view reach it too.
  return toModal([&](CView* view) { return view->onMouseDown(where, buttons); });
}

CMouseEventResult KVTFrame::onMouseUp(CPoint& where, const CButtonState& buttons) {
  if (!modalView) return CFrame::onMouseUp(where, buttons);
  return toModal([&](CView* view) { return view->onMouseUp(where, buttons); });
}

CMouseEventResult KVTFrame::onMouseMoved(CPoint& where, const CButtonState& buttons) {
  if (!modalView) return CFrame::onMouseMoved(where, buttons);
  return toModal([&](CView* view) { return view->onMouseMoved(where, buttons); });
}

bool KVTFrame::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                       const CButtonState& buttons) {
  if (!modalView) return CFrame::onWheel(where, axis, distance, buttons);
  return toModal([&](CView* view) { return view->onWheel(where, axis, distance, buttons); });
}

CMouseEventResult KVTFrame::platformOnMouseDown(CPoint& where, const CButtonState& buttons) {
  // toModal still reads modalView after the handler returns, so the frame has to exist until then.
  CBaseObjectGuard keep(this);
  return onMouseDown(where, buttons);
}

void KVTFrame::closeModal() {
  modalView = nullptr;
  invalid();
}
