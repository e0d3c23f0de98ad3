#include "frame/kvt_frame.h"

using namespace VSTGUI;

KVTFrame::KVTFrame(const CRect& frameSize, VSTGUIEditorInterface* editor)
    : KVTModalFrame(frameSize, editor)
{}

KVTFrame::~KVTFrame() = default;

// The modal view, when a child, is drawn with the other children.
void KVTFrame::drawRect(CDrawContext* context, const CRect& updateRect)
{
    drawClipped(context, updateRect, false);
}

void KVTFrame::idle()
{
    if (!CView::kDirtyCallAlwaysOnMainThread) invalidateDirtyViews();
}
