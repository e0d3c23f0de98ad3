#pragma once
// The bar's buttons draw one frame of a strip stacked vertically in their background.

#include "vstgui/cbitmap.h"
#include "vstgui/cview.h"

namespace KvtPresetBar {

inline void drawStripFrame(VSTGUI::CView& view, VSTGUI::CDrawContext* context,
                           const VSTGUI::CPoint& offset, int32_t frame,
                           VSTGUI::CCoord frameHeight) {
  if (VSTGUI::CBitmap* background = view.getDrawBackground())
    background->draw(context, view.getViewSize(),
                     VSTGUI::CPoint(offset.x, offset.y + frame * frameHeight), 1.f);
}

}  // namespace KvtPresetBar
