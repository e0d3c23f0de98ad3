#pragma once
// The top view of the editor window. Besides the toolkit's frame it can send all mouse and
// wheel input to a modal view of its own, which it does not own.

#include "vstgui/cframe.h"

class KVTFrame : public VSTGUI::CFrame {
 public:
  KVTFrame(const VSTGUI::CRect& frameSize, VSTGUI::VSTGUIEditorInterface* editor);

  // Draws the views clipped to the update rectangle within the context's clip.
  void drawRect(VSTGUI::CDrawContext* context, const VSTGUI::CRect& updateRect) override;
  VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
  VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                      const VSTGUI::CButtonState& buttons) override;
  VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                         const VSTGUI::CButtonState& buttons) override;
  using VSTGUI::CFrame::onWheel;
  bool onWheel(const VSTGUI::CPoint& where, const VSTGUI::CMouseWheelAxis& axis,
               const float& distance, const VSTGUI::CButtonState& buttons) override;
  // Redraws the views that marked themselves dirty, unless they invalidate themselves.
  void idle() override;
  // The frame outlives the click even when the click closes the editor.
  VSTGUI::CMouseEventResult platformOnMouseDown(VSTGUI::CPoint& where,
                                                const VSTGUI::CButtonState& buttons) override;

  virtual VSTGUI::CView* getModal() const { return modalView; }
  void makeModal(VSTGUI::CView* view) { modalView = view; }
  // Disarms the modal view and redraws the whole frame.
  void closeModal();
  void setGetsFocus(bool state) { getsFocus = state; }

  CLASS_METHODS_NOCOPY(KVTFrame, CFrame)

 protected:
  ~KVTFrame() override;

 private:
  // Calls handler(modalView) with the view kept alive for the call.
  template <typename Handler>
  auto toModal(Handler handler);

  VSTGUI::CView* modalView = nullptr;
  bool getsFocus = true;
};
