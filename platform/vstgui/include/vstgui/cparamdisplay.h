#pragma once
// A control that prints its value (or a text) with a font, colours and alignment.

#include "vstgui/ccolor.h"
#include "vstgui/ccontrol.h"
#include "vstgui/cdrawcontext.h"

namespace VSTGUI {

// Writes the text of value into the buffer; false asks for the plain number.
using CParamDisplayValueToStringProc = bool (*)(float value, char utf8String[256], void* userData);

enum CParamDisplayStyle : int32_t {
    kShadowText = 1 << 0,
    k3DIn = 1 << 1,
    k3DOut = 1 << 2,
    kNoTextStyle = 1 << 11,
    kNoDrawStyle = 1 << 12,
    kNoFrame = 1 << 15,
};

class CParamDisplay : public CControl
{
public:
    CParamDisplay(const CRect& size, CBitmap* background = nullptr, const int32_t style = 0);
    CParamDisplay(const CParamDisplay& other);
    ~CParamDisplay() override;

    void draw(CDrawContext* context) override;
    // The background bitmap at the back offset, else the back colour and a frame.
    virtual void drawBack(CDrawContext* context, CBitmap* newBack = nullptr);
    virtual void drawText(CDrawContext* context, UTF8StringPtr string);

    virtual void setFont(CFontRef font);
    CFontRef getFont() const { return fontID; }
    virtual void setFontColor(CColor color);
    CColor getFontColor() const { return fontColor; }
    virtual void setBackColor(CColor color);
    CColor getBackColor() const { return backColor; }
    virtual void setFrameColor(CColor color);
    CColor getFrameColor() const { return frameColor; }
    virtual void setShadowColor(CColor color);
    CColor getShadowColor() const { return shadowColor; }
    virtual void setHoriAlign(CHoriTxtAlign align);
    CHoriTxtAlign getHoriAlign() const { return horiTxtAlign; }
    virtual void setBackOffset(const CPoint& offset) { backOffset = offset; }
    const CPoint& getBackOffset() const { return backOffset; }
    virtual void setTextInset(const CPoint& inset) { textInset = inset; }
    virtual void setStyle(int32_t val);
    int32_t getStyle() const { return style; }
    virtual void setPrecision(uint8_t val) { valuePrecision = val; }
    uint8_t getPrecision() const { return valuePrecision; }
    virtual void setTextTransparency(bool val) { textTransparencyEnabled = val; }
    bool getTextTransparency() const { return textTransparencyEnabled; }
    virtual void setAntialias(bool val) { antialias = val; }
    virtual void setValueToStringProc(CParamDisplayValueToStringProc proc,
                                      void* userData = nullptr);

    CLASS_METHODS(CParamDisplay, CControl)

protected:
    // The text of the current value: the callback's, else the number at the precision.
    void valueText(char text[256]) const;

    CParamDisplayValueToStringProc valueToString = nullptr;
    void* valueToStringUserData = nullptr;
    CHoriTxtAlign horiTxtAlign = kCenterText;
    int32_t style;
    CFontRef fontID;
    CColor fontColor = kWhiteCColor;
    CColor backColor = kBlackCColor;
    CColor frameColor = kBlackCColor;
    CColor shadowColor = kGreyCColor;
    CPoint textInset;
    CPoint backOffset;
    uint8_t valuePrecision = 2;
    bool textTransparencyEnabled = true;
    bool antialias = true;
};

class CTextLabel : public CParamDisplay
{
public:
    CTextLabel(const CRect& size, UTF8StringPtr txt = nullptr, CBitmap* background = nullptr,
               const int32_t style = 0);
    CTextLabel(const CTextLabel& other) = default;

    virtual void setText(UTF8StringPtr txt);
    virtual UTF8StringPtr getText() const { return text.c_str(); }
    void draw(CDrawContext* context) override;

    CLASS_METHODS(CTextLabel, CParamDisplay)

protected:
    std::string text;
};

// A label the user can type into once it has the focus (a click gives it).
class CTextEdit : public CTextLabel
{
public:
    CTextEdit(const CRect& size, CControlListener* listener, int32_t tag,
              UTF8StringPtr txt = nullptr, CBitmap* background = nullptr, const int32_t style = 0);
    CTextEdit(const CTextEdit& other);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    // Taking the focus starts the typing; losing it confirms the typed text.
    void takeFocus() override;
    void looseFocus() override;
    bool isTyping() const { return typing_; }

    CLASS_METHODS(CTextEdit, CTextLabel)

private:
    std::string typed_;
    bool typing_ = false;
    bool cancelled_ = false;
};

}  // namespace VSTGUI
