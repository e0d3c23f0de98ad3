/*
 * Draws bitmaps, shapes and text through cairo for views that use their own coordinates: offset_
 * is added to what they pass, while the clip is stored in surface coordinates. Each drawing call
 * saves the cairo state, applies the clip, paints and restores, so no call affects the next
 * through cairo. Colours, font, line width and global alpha live in this object and are applied at
 * each use.
 */
#include "vstgui/cdrawcontext.h"

#include <cairo.h>

#include "vstgui/cbitmap.h"

namespace VSTGUI {

CDrawContext::CDrawContext(cairo_t* cr, const CRect& surfaceRect)
    : cr_(cr), surfaceRect_(surfaceRect), clip_(surfaceRect), font_(*gNormalFont)
{
    // Paired with the restore in the destructor, so the cairo_t must outlive this object and gets
    // its earlier state back.
    cairo_save(cr_);
}

CDrawContext::~CDrawContext() { cairo_restore(cr_); }

void CDrawContext::setClipRect(const CRect& clip)
{
    clip_ = clip;
    // With an offset of (10, 20), a clip of 0, 0, 50, 50 is stored as 10, 20, 60, 70 and then cut
    // to the surface. A later change of offset does not move it.
    clip_.offset(offset_.x, offset_.y);
    clip_.bound(surfaceRect_);
}

CRect& CDrawContext::getClipRect(CRect& clip) const
{
    clip = clip_;
    clip.offset(-offset_.x, -offset_.y);
    return clip;
}

void CDrawContext::resetClipRect() { clip_ = surfaceRect_; }

void CDrawContext::setFont(const CFontRef font, const CCoord& size, const int32_t& style)
{
    // A null font, a size of 0 or less and a negative style each leave that part as it is. The
    // size and style come after the font because they override its own.
    if (font) font_ = *font;
    if (size > 0) font_.setSize(size);
    if (style >= 0) font_.setStyle(style);
}

void CDrawContext::applyClip()
{
    // Cairo can only narrow a clip, so the old one must go first. Callers do this inside
    // cairo_save, which brings the old clip back.
    cairo_reset_clip(cr_);
    cairo_rectangle(cr_, clip_.left, clip_.top, clip_.getWidth(), clip_.getHeight());
    cairo_clip(cr_);
}

void CDrawContext::applyColor(const CColor& c)
{
    // Alpha 128 under a global alpha of 0.5 paints at about 0.25.
    cairo_set_source_rgba(cr_, c.red / 255., c.green / 255., c.blue / 255.,
                          c.alpha / 255. * globalAlpha_);
}

void CDrawContext::applyFont()
{
    // Underline has no counterpart in the font face; drawString draws it as a line.
    const int32_t style = font_.getStyle();
    cairo_select_font_face(cr_, font_.getName(),
                           (style & kItalicFace) ? CAIRO_FONT_SLANT_ITALIC
                                                 : CAIRO_FONT_SLANT_NORMAL,
                           (style & kBoldFace) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, font_.getSize());
}

void CDrawContext::drawBitmap(CBitmap* bitmap, const CRect& dest, const CPoint& offset, float alpha)
{
    if (!bitmap || !bitmap->getSurface() || alpha * globalAlpha_ <= 0) return;
    CRect r(dest);
    r.offset(offset_.x, offset_.y);
    cairo_save(cr_);
    applyClip();
    cairo_rectangle(cr_, r.left, r.top, r.getWidth(), r.getHeight());
    cairo_clip(cr_);
    // Places the image so that its point at offset falls on the top left of r. With r.top 10 and
    // offset.y 40 the image starts at -30, so row 40 shows at 10; the clip to r hides the other
    // frames of a strip.
    cairo_set_source_surface(cr_, bitmap->getSurface(), r.left - offset.x, r.top - offset.y);
    cairo_paint_with_alpha(cr_, alpha * globalAlpha_);
    cairo_restore(cr_);
}

void CDrawContext::drawRect(const CRect& rect, const CDrawStyle drawStyle)
{
    CRect r(rect);
    r.offset(offset_.x, offset_.y);
    cairo_save(cr_);
    applyClip();
    // The fill goes first so that the outline lies on top when both are drawn.
    if (drawStyle != kDrawStroked) {
        cairo_rectangle(cr_, r.left, r.top, r.getWidth(), r.getHeight());
        applyColor(fillColor_);
        cairo_fill(cr_);
    }
    if (drawStyle != kDrawFilled) {
        // Strokes run through pixel centres, inside the rectangle.
        const double half = lineWidth_ / 2;
        // For a 10 by 10 rectangle and line width 1, the path starts at 0.5 and is 9 long, so the
        // ink covers exactly 0 to 10.
        cairo_rectangle(cr_, r.left + half, r.top + half, r.getWidth() - lineWidth_,
                        r.getHeight() - lineWidth_);
        cairo_set_line_width(cr_, lineWidth_);
        applyColor(frameColor_);
        cairo_stroke(cr_);
    }
    cairo_restore(cr_);
}

void CDrawContext::drawLine(const CPoint& from, const CPoint& to)
{
    cairo_save(cr_);
    applyClip();
    cairo_move_to(cr_, from.x + offset_.x, from.y + offset_.y);
    cairo_line_to(cr_, to.x + offset_.x, to.y + offset_.y);
    cairo_set_line_width(cr_, lineWidth_);
    applyColor(frameColor_);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

CCoord CDrawContext::getStringWidth(UTF8StringPtr string)
{
    if (!string) return 0;
    cairo_save(cr_);
    applyFont();
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, string, &extents);
    cairo_restore(cr_);
    // The advance, not the inked width, so trailing spaces count; drawString aligns by the same
    // measure.
    return extents.x_advance;
}

void CDrawContext::drawString(UTF8StringPtr string, const CRect& rect, const CHoriTxtAlign hAlign,
                              bool antialias)
{
    if (!string || !*string) return;
    CRect r(rect);
    r.offset(offset_.x, offset_.y);
    cairo_save(cr_);
    applyClip();
    cairo_rectangle(cr_, r.left, r.top, r.getWidth(), r.getHeight());
    cairo_clip(cr_);
    applyFont();
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options,
                                     antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr_, options);
    // Cairo has copied the options by now.
    cairo_font_options_destroy(options);

    // In a box 20 high, ascent 11 and descent 3 leave 3 above the line, which puts the baseline 14
    // below the top.
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    cairo_text_extents_t text;
    cairo_text_extents(cr_, string, &text);
    double x = r.left;
    // Text 40 wide in a box of 100 starts 30 in. Text wider than the box starts left of it and is
    // clipped on both sides.
    if (hAlign == kCenterText) x = r.left + (r.getWidth() - text.x_advance) / 2;
    if (hAlign == kRightText) x = r.right - text.x_advance;
    // The line box (ascent + descent) is centred vertically.
    const double baseline =
        r.top + (r.getHeight() - (font.ascent + font.descent)) / 2 + font.ascent;
    applyColor(fontColor_);
    cairo_move_to(cr_, x, baseline);
    cairo_show_text(cr_, string);
    if (font_.getStyle() & kUnderlineFace) {
        const double y = baseline + 1.5;
        cairo_set_line_width(cr_, 1);
        cairo_move_to(cr_, x, y);
        cairo_line_to(cr_, x + text.x_advance, y);
        cairo_stroke(cr_);
    }
    cairo_restore(cr_);
}

}  // namespace VSTGUI
