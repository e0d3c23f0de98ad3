#pragma once
// Film strips: which frame shows a value, and drawing one frame of a strip whose frames are
// stacked vertically in a view's background.

#include <cstdint>

#include "vstgui/cbitmap.h"
#include "vstgui/cview.h"

namespace Korventon {

// The nearest frame to a value in 0..1. Values past either end show the end frame, so a
// default or a range outside 0..1 never points the source offset outside the strip.
inline int32_t nearestFrame(float value, int32_t frames)
{
    if (frames < 2 || !(value > 0.f)) return 0;
    if (value >= 1.f) return frames - 1;
    return static_cast<int32_t>(value * static_cast<float>(frames - 1) + 0.5f);
}

// The strip's frames are frameHeight high, the first at offset.
inline void drawStripFrame(VSTGUI::CView& view, VSTGUI::CDrawContext* context,
                           const VSTGUI::CPoint& offset, int32_t frame, VSTGUI::CCoord frameHeight)
{
    if (VSTGUI::CBitmap* background = view.getDrawBackground())
        background->draw(context, view.getViewSize(),
                         VSTGUI::CPoint(offset.x, offset.y + frame * frameHeight), 1.f);
}

}  // namespace Korventon
