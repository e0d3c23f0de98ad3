#pragma once
// Part of the control strips, which no editor uses and the shipped plug-in does not link.
// Rectangles of the control strips, whose sizes may be negative.

#include "vstgui/geometry.h"

namespace Korventon {

// The rectangle of size w x h at (x, y); a negative size extends left or up from the corner.
inline VSTGUI::CRect stripRect(double x, double y, double w, double h)
{
    return VSTGUI::CRect(std::min(x, x + w), std::min(y, y + h), std::max(x, x + w),
                         std::max(y, y + h));
}

}  // namespace Korventon
