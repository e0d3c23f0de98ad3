/*
 * Drawing goes to the inherited drawClipped with true as its last argument, and idle calls
 * invalidateDirtyViews without a condition.
 */
#include "frame/my_frame.h"

using namespace VSTGUI;

MyFrame::MyFrame(const CRect& frameSize, void* systemWindow, VSTGUIEditorInterface* editor)
    : KVTModalFrame(frameSize, systemWindow, editor)
{}

MyFrame::~MyFrame() = default;

void MyFrame::drawRect(CDrawContext* context, const CRect& updateRect)
{
    drawClipped(context, updateRect, true);
}

void MyFrame::idle() { invalidateDirtyViews(); }
