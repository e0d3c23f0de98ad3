#pragma once
// Drawing on a cairo surface in the coordinates of the view being drawn.

#include "vstgui/cbaseobject.h"
#include "vstgui/ccolor.h"
#include "vstgui/cfont.h"
#include "vstgui/geometry.h"

typedef struct _cairo cairo_t;

namespace VSTGUI {

class CBitmap;

enum CHoriTxtAlign { kLeftText = 0, kCenterText, kRightText };
enum CDrawStyle { kDrawStroked = 0, kDrawFilled, kDrawFilledAndStroked };

class CDrawContext : public CBaseObject
{
public:
    // Draws through cr (not owned) onto a surface of the given size.
    CDrawContext(cairo_t* cr, const CRect& surfaceRect);
    ~CDrawContext() override;
    CDrawContext(const CDrawContext&) = delete;
    CDrawContext& operator=(const CDrawContext&) = delete;

    // Offset of the local coordinates from the surface's; containers set it for their children.
    void setOffset(const CPoint& offset) { offset_ = offset; }
    const CPoint& getOffset() const { return offset_; }

    // The clip rectangle, in local coordinates.
    void setClipRect(const CRect& clip);
    CRect& getClipRect(CRect& clip) const;
    void resetClipRect();

    void setGlobalAlpha(float alpha) { globalAlpha_ = alpha; }
    float getGlobalAlpha() const { return globalAlpha_; }

    void setFrameColor(const CColor& c) { frameColor_ = c; }
    const CColor& getFrameColor() const { return frameColor_; }
    void setFillColor(const CColor& c) { fillColor_ = c; }
    const CColor& getFillColor() const { return fillColor_; }
    void setFontColor(const CColor& c) { fontColor_ = c; }
    const CColor& getFontColor() const { return fontColor_; }
    void setLineWidth(CCoord width) { lineWidth_ = width; }
    CCoord getLineWidth() const { return lineWidth_; }
    // size 0 keeps the font's size, style -1 the font's style.
    void setFont(const CFontRef font, const CCoord& size = 0, const int32_t& style = -1);
    const CFontDesc& getFont() const { return font_; }

    void drawBitmap(CBitmap* bitmap, const CRect& dest, const CPoint& offset = CPoint(),
                    float alpha = 1.f);
    void drawRect(const CRect& rect, const CDrawStyle drawStyle = kDrawStroked);
    void drawLine(const CPoint& from, const CPoint& to);
    void drawString(UTF8StringPtr string, const CRect& rect,
                    const CHoriTxtAlign hAlign = kCenterText, bool antialias = true);
    CCoord getStringWidth(UTF8StringPtr string);

    cairo_t* getCairo() const { return cr_; }

private:
    void applyColor(const CColor& c);
    void applyFont();
    void applyClip();

    cairo_t* cr_;
    CRect surfaceRect_;
    CRect clip_;  // in surface coordinates
    CPoint offset_;
    float globalAlpha_ = 1.f;
    CColor frameColor_ = kBlackCColor;
    CColor fillColor_ = kWhiteCColor;
    CColor fontColor_ = kWhiteCColor;
    CCoord lineWidth_ = 1;
    CFontDesc font_;
};

}  // namespace VSTGUI
