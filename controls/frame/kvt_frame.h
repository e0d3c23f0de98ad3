#pragma once
// The top view of the editor window.

#include "frame/kvt_modal_frame.h"

class KVTFrame : public KVTModalFrame
{
public:
    // Opened on the host's window afterwards.
    KVTFrame(const VSTGUI::CRect& frameSize, VSTGUI::VSTGUIEditorInterface* editor);

    void drawRect(VSTGUI::CDrawContext* context, const VSTGUI::CRect& updateRect) override;
    // Redraws the views that marked themselves dirty, unless they invalidate themselves.
    void idle() override;

    CLASS_METHODS_NOCOPY(KVTFrame, KVTModalFrame)

protected:
    ~KVTFrame() override;
};
