#pragma once
// The hint line at the bottom of the editor. It shows the texts the editor writes into it and
// holds a hot horizontal range (the web link): over the range the text is link-coloured and
// underlined, and a double-click there tells the listener. In guide mode, while the editor
// shows MIDI-learn messages, the label ignores the pointer.

#include "vstgui/cparamdisplay.h"

class CKVTHitHintLabel : public VSTGUI::CTextLabel
{
public:
    static constexpr size_t kDefaultTextSize = 128;
    static constexpr VSTGUI::CColor kInitialNormalColor{255, 255, 255, 180};
    static constexpr VSTGUI::CColor kInitialLinkColor{130, 180, 255, 180};

    CKVTHitHintLabel(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                     double hotMinX, double hotMaxX, const char* text, VSTGUI::CBitmap* background,
                     int32_t style);
    ~CKVTHitHintLabel() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where,
                                             const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where,
                                            const VSTGUI::CButtonState& buttons) override;
    void setFontColor(VSTGUI::CColor color) override;

    // The text the label takes when the pointer enters it; longer texts are cut to 127 bytes.
    virtual void setDefaultText(const char* text);
    // The link colour.
    virtual void setDefaultFontColor(VSTGUI::CColor color);
    // The colour outside the link; shown at once in guide mode, else at the next pointer event.
    virtual void setNormalFontColor(VSTGUI::CColor color);

    void setGuideMode(bool on) { guideMode = on; }
    bool getGuideMode() const { return guideMode; }
    const char* getDefaultText() const { return defaultText; }
    VSTGUI::CColor getNormalFontColor() const { return normalFontColor; }
    VSTGUI::CColor getLinkFontColor() const { return linkFontColor; }

private:
    bool isOverLink(const VSTGUI::CPoint& where) const;
    // Link colour and underline over the hot range, else the normal colour, plain.
    void showPointerAt(const VSTGUI::CPoint& where);
    void showPlain();
    void setFontStyle(int32_t face);

    bool guideMode = false;
    char defaultText[kDefaultTextSize] = {};
    VSTGUI::CColor normalFontColor = kInitialNormalColor;
    VSTGUI::CColor linkFontColor = kInitialLinkColor;
    double hotMinX;
    double hotMaxX;
};
