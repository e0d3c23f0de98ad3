#pragma once
// What the editor's frames add to the toolkit's: a modal view of their own that takes all
// mouse and wheel input while it is set (not owned: the frame takes no reference), drawing
// clipped to the update rectangle, and a frame that outlives the clicks it handles.

#include "vstgui/cframe.h"

class KVTModalFrame : public VSTGUI::CFrame
{
public:
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CFrame::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const VSTGUI::CMouseWheelAxis& axis,
                 const float& distance, const VSTGUI::CButtonState& buttons) override;
    // The frame outlives the click even when the click closes the editor.
    VSTGUI::CMouseEventResult platformOnMouseDown(VSTGUI::CPoint& where,
                                                  const VSTGUI::CButtonState& buttons) override;

    virtual VSTGUI::CView* getModal() const { return modalView; }
    void makeModal(VSTGUI::CView* view) { modalView = view; }
    // Disarms the modal view and redraws the whole frame.
    void closeModal();
    void setGetsFocus(bool state) { getsFocus = state; }
    // The modal view holds no reference, so it is disarmed when it leaves the frame (and is
    // most likely freed with that).
    void onViewRemoved(VSTGUI::CView* view) override;

    CLASS_METHODS_NOCOPY(KVTModalFrame, CFrame)

protected:
    KVTModalFrame(const VSTGUI::CRect& frameSize, VSTGUI::VSTGUIEditorInterface* editor);
    KVTModalFrame(const VSTGUI::CRect& frameSize, void* systemWindow,
                  VSTGUI::VSTGUIEditorInterface* editor);
    ~KVTModalFrame() override;

    // Draws the views for the update rectangle, clipped to it within the context's clip; with
    // withModalView also the modal view when it overlaps the update rectangle.
    void drawClipped(VSTGUI::CDrawContext* context, const VSTGUI::CRect& updateRect,
                     bool withModalView);

private:
    // Calls handler(modalView) with the view kept alive for the call.
    template <typename Handler>
    auto toModal(Handler handler);

    VSTGUI::CView* modalView = nullptr;
    bool getsFocus = true;
};
