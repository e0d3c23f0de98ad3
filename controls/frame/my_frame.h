#pragma once
// A spare control: no editor creates it, and the shipped plug-in does not link it.
// A frame of the editor's kind that opens on a system window at once. It draws its modal view
// itself, child or not, and redraws dirty views on idle whatever the toolkit's switch says.

#include "frame/kvt_modal_frame.h"

class MyFrame : public KVTModalFrame
{
public:
    MyFrame(const VSTGUI::CRect& frameSize, void* systemWindow,
            VSTGUI::VSTGUIEditorInterface* editor);

    void drawRect(VSTGUI::CDrawContext* context, const VSTGUI::CRect& updateRect) override;
    void idle() override;

    CLASS_METHODS_NOCOPY(MyFrame, KVTModalFrame)

protected:
    ~MyFrame() override;
};
