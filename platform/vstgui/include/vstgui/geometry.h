/*
 * Supplies the value types used for positions, sizes and hit tests, with y growing downwards from
 * top to bottom. A rectangle stores its edges, and width, height and centre are computed from them
 * on demand. The modifying methods change the object in place and return it, so calls can be
 * chained; copy first to keep the original. Nothing forces right to be at least left, so code that
 * needs a real area should test isEmpty().
 */
#pragma once
// Points and rectangles in double precision: views sit on half pixels.

#include <algorithm>

namespace VSTGUI {

using CCoord = double;

// Declared early because CPoint::isInside takes a CRect; its body waits until CRect is complete.
struct CRect;

struct CPoint {
    CCoord x = 0;
    CCoord y = 0;

    CPoint() = default;
    CPoint(CCoord x_, CCoord y_) : x(x_), y(y_) {}

    CPoint& offset(CCoord dx, CCoord dy)
    {
        x += dx;
        y += dy;
        return *this;
    }
    CPoint operator+(const CPoint& p) const { return CPoint(x + p.x, y + p.y); }
    CPoint operator-(const CPoint& p) const { return CPoint(x - p.x, y - p.y); }
    bool operator==(const CPoint& p) const { return x == p.x && y == p.y; }
    bool operator!=(const CPoint& p) const { return !(*this == p); }
    bool isInside(const CRect& r) const;
};

struct CRect {
    CCoord left = 0;
    CCoord top = 0;
    CCoord right = 0;
    CCoord bottom = 0;

    CRect() = default;
    CRect(CCoord l, CCoord t, CCoord r, CCoord b) : left(l), top(t), right(r), bottom(b) {}
    // The second point is a size, not a corner: origin (10, 20) with size (30, 40) gives right 40
    // and bottom 60.
    CRect(const CPoint& origin, const CPoint& size)
        : left(origin.x), top(origin.y), right(origin.x + size.x), bottom(origin.y + size.y)
    {}

    CCoord getWidth() const { return right - left; }
    CCoord getHeight() const { return bottom - top; }
    CRect& setWidth(CCoord w)
    {
        right = left + w;
        return *this;
    }
    CRect& setHeight(CCoord h)
    {
        bottom = top + h;
        return *this;
    }
    CPoint getTopLeft() const { return CPoint(left, top); }
    CPoint getBottomRight() const { return CPoint(right, bottom); }
    CPoint getSize() const { return CPoint(getWidth(), getHeight()); }
    CPoint getCenter() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    bool isEmpty() const { return right <= left || bottom <= top; }

    CRect& offset(CCoord dx, CCoord dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
    CRect& moveTo(CCoord x, CCoord y) { return offset(x - left, y - top); }
    // Each side moves, so the width shrinks by twice dx. A width of 10 inset by 6 puts left at 6
    // and right at 4, which isEmpty() reports; negative amounts enlarge.
    CRect& inset(CCoord dx, CCoord dy)
    {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
        return *this;
    }
    // Limits this rectangle to r; an empty result collapses onto r's edge.
    CRect& bound(const CRect& r)
    {
        // std::clamp needs its lower limit not to exceed the upper one, so r itself must not be
        // inverted. A span of 0 to 10 bound to 20 to 30 becomes 20 to 20.
        left = std::clamp(left, r.left, r.right);
        right = std::clamp(right, r.left, r.right);
        top = std::clamp(top, r.top, r.bottom);
        bottom = std::clamp(bottom, r.top, r.bottom);
        if (right < left) right = left;
        if (bottom < top) bottom = top;
        return *this;
    }
    CRect& unite(const CRect& r)
    {
        // An empty rectangle still counts: uniting a default one with (10, 10, 20, 20) gives (0,
        // 0, 20, 20), so start from a real area.
        left = std::min(left, r.left);
        top = std::min(top, r.top);
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
        return *this;
    }
    bool pointInside(const CPoint& p) const
    {
        // Left and top belong to the rectangle, right and bottom do not, so a point on the border
        // between two neighbours hits just one.
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    bool rectOverlap(const CRect& r) const
    {
        return r.left < right && r.right > left && r.top < bottom && r.bottom > top;
    }
    bool operator==(const CRect& r) const
    {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    bool operator!=(const CRect& r) const { return !(*this == r); }
};

inline bool CPoint::isInside(const CRect& r) const { return r.pointInside(*this); }

}  // namespace VSTGUI
