/*
 * Draws a control's value, or a label's own text, over a bitmap or a filled and framed rectangle.
 * CParamDisplay::draw() formats the value, then calls drawBack() and drawText(); CTextLabel uses
 * the same two with its stored string. Style bits decide which parts appear, and the setters mark
 * the view dirty until draw() clears the mark.
 */
#include "vstgui/cparamdisplay.h"

#include <cstdio>

#include "vstgui/cbitmap.h"

namespace VSTGUI {

CParamDisplay::CParamDisplay(const CRect& rect, CBitmap* background, const int32_t st)
    : CControl(rect, nullptr, -1, background), style(st), fontID(gNormalFont)
{
    // Each display holds one reference to its font, gNormalFont at first; a copy takes its own,
    // and the destructor gives it back.
    fontID->remember();
    setTransparency(false);
}

CParamDisplay::CParamDisplay(const CParamDisplay& other)
    : CControl(other), valueToString(other.valueToString),
      valueToStringUserData(other.valueToStringUserData), horiTxtAlign(other.horiTxtAlign),
      style(other.style), fontID(other.fontID), fontColor(other.fontColor),
      backColor(other.backColor), frameColor(other.frameColor), shadowColor(other.shadowColor),
      textInset(other.textInset), backOffset(other.backOffset),
      valuePrecision(other.valuePrecision), textTransparencyEnabled(other.textTransparencyEnabled),
      antialias(other.antialias)
{
    fontID->remember();
}

CParamDisplay::~CParamDisplay() { fontID->forget(); }

void CParamDisplay::setFont(CFontRef font)
{
    if (!font) return;
    // The new font is retained before the old one is released, so passing the font already in use
    // can't destroy it.
    font->remember();
    fontID->forget();
    fontID = font;
    setDirty(true);
}

void CParamDisplay::setFontColor(CColor color)
{
    if (color == fontColor) return;
    fontColor = color;
    setDirty(true);
}

void CParamDisplay::setBackColor(CColor color)
{
    if (color == backColor) return;
    backColor = color;
    setDirty(true);
}

void CParamDisplay::setFrameColor(CColor color)
{
    if (color == frameColor) return;
    frameColor = color;
    setDirty(true);
}

void CParamDisplay::setShadowColor(CColor color)
{
    if (color == shadowColor) return;
    shadowColor = color;
    setDirty(true);
}

void CParamDisplay::setHoriAlign(CHoriTxtAlign align)
{
    if (align == horiTxtAlign) return;
    horiTxtAlign = align;
    setDirty(true);
}

void CParamDisplay::setStyle(int32_t val)
{
    if (val == style) return;
    style = val;
    setDirty(true);
}

void CParamDisplay::setValueToStringProc(CParamDisplayValueToStringProc proc, void* userData)
{
    // userData is kept as a plain pointer and handed to each call, so it must stay valid as long
    // as the function uses it. A null function brings back the number format.
    valueToString = proc;
    valueToStringUserData = userData;
    setDirty(true);
}

void CParamDisplay::valueText(char text[256]) const
{
    text[0] = 0;
    // The function's text stands if it returns true, even when left empty. Otherwise the number is
    // printed: 0.456 with a precision of 2 becomes 0.46.
    if (valueToString && valueToString(value, text, valueToStringUserData)) return;
    std::snprintf(text, 256, "%.*f", static_cast<int>(valuePrecision), static_cast<double>(value));
}

void CParamDisplay::draw(CDrawContext* context)
{
    if (!(style & kNoDrawStyle)) {
        char text[256];
        valueText(text);
        drawBack(context);
        drawText(context, text);
    }
    setDirty(false);
}

void CParamDisplay::drawBack(CDrawContext* context, CBitmap* newBack)
{
    CBitmap* bitmap = newBack ? newBack : getDrawBackground();
    // A bitmap replaces both fill and frame. Without one, a transparent display paints nothing
    // here, and a 3D style or kNoFrame leaves only the fill.
    if (bitmap) {
        bitmap->draw(context, size, backOffset);
        return;
    }
    if (getTransparency()) return;
    context->setFillColor(backColor);
    context->drawRect(size, kDrawFilled);
    if (!(style & (k3DIn | k3DOut | kNoFrame))) {
        context->setFrameColor(frameColor);
        context->setLineWidth(1);
        context->drawRect(size);
    }
}

void CParamDisplay::drawText(CDrawContext* context, UTF8StringPtr string)
{
    if ((style & kNoTextStyle) || !string || !*string) return;
    CRect area(size);
    area.inset(textInset.x, textInset.y);
    context->setFont(fontID);
    // The shadow goes first, offset by one to the right and down, so that the text lies over it.
    if (style & kShadowText) {
        CRect shadow(area);
        shadow.offset(1, 1);
        context->setFontColor(shadowColor);
        context->drawString(string, shadow, horiTxtAlign, antialias);
    }
    context->setFontColor(fontColor);
    context->drawString(string, area, horiTxtAlign, antialias);
}

CTextLabel::CTextLabel(const CRect& rect, UTF8StringPtr txt, CBitmap* background, const int32_t st)
    : CParamDisplay(rect, background, st), text(txt ? txt : "")
{}

void CTextLabel::setText(UTF8StringPtr txt)
{
    // Null counts as an empty string, and unchanged text doesn't mark the view dirty.
    const char* next = txt ? txt : "";
    if (text == next) return;
    text = next;
    setDirty(true);
}

void CTextLabel::draw(CDrawContext* context)
{
    if (!(style & kNoDrawStyle)) {
        drawBack(context);
        drawText(context, text.c_str());
    }
    setDirty(false);
}

}  // namespace VSTGUI
