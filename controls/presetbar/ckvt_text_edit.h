#pragma once
// The preset-name field: shows the name, steps through the presets with the wheel and, on
// a click, lets the user type a new name in an entry window over the field. It never takes
// the keyboard focus, so the toolkit's own in-place typing never starts.

#include <memory>

#include "vstgui/ccolor.h"
#include "vstgui/cparamdisplay.h"

namespace Korventon {
class ITextEntry;
struct TextEntryResult;
}  // namespace Korventon

class CKVTTextEdit : public VSTGUI::CTextEdit
{
public:
    // The longest name the entry gives back, in UTF-8 bytes: what fits the toolkit's text
    // buffers with their terminating zero.
    static constexpr size_t kMaxEntryBytes = 255;

    CKVTTextEdit(const VSTGUI::CRect& rect, VSTGUI::CControlListener* l, long t, const char* txt,
                 VSTGUI::CBitmap* bitmap, long editStyle, bool useHelvetica);
    ~CKVTTextEdit() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;
    // The axis is not looked at: sideways scrolling steps too.
    bool onWheel(const VSTGUI::CPoint& where, const VSTGUI::CMouseWheelAxis& axis,
                 const float& distance, const VSTGUI::CButtonState& buttons) override;
    void looseFocus() override;
    void takeFocus() override;
    void setValue(float val) override;

    virtual bool isBeingEdited() const;
    // While the listener hears that an entry ended, as against a wheel step.
    bool isEndingEntry() const { return endingEntry; }
    virtual void setCustomFontEditionColor(VSTGUI::CColor c);
    virtual void setCustomFontHighlightedColor(VSTGUI::CColor c);
    virtual void setCustomHighlightColor(VSTGUI::CColor c);
    virtual void setCustomCaretColor(VSTGUI::CColor c);
    virtual void setCustomFontEditionWeight(float weight);
    virtual void setCustomEditionOffset(VSTGUI::CPoint offset);
    // At least 2 (the values 0 and 1).
    virtual void setWheelSteps(long n);

    // Opens the entry window and returns; the user's answer arrives from the run loop. A field
    // destroyed meanwhile closes its entry unanswered.
    void initMAC();
    // The entry of another platform; nothing here.
    void initPC();
    void endEditMode(bool confirmed);

    long getWheelSteps() const { return wheelSteps; }

protected:
    bool useHelvetica;
    bool hasCustomFontEditionColor = false;
    VSTGUI::CColor customFontEditionColor{255, 255, 255, 255};
    bool hasCustomFontHighlightedColor = false;
    VSTGUI::CColor customFontHighlightedColor{255, 255, 255, 255};
    bool hasCustomHighlightColor = false;
    VSTGUI::CColor customHighlightColor{255, 255, 255, 255};
    bool hasCustomCaretColor = false;
    VSTGUI::CColor customCaretColor{255, 255, 255, 255};
    float customFontEditionWeight = 5.f;
    VSTGUI::CPoint customEditionOffset;
    long wheelSteps = 2;
    bool editing = false;

private:
    bool endingEntry = false;

    // Back to idle: the text shows again and the listener hears of the (maybe new) text.
    void finishEditing();
    void entryEnded(const Korventon::TextEntryResult& result);

    std::unique_ptr<Korventon::ITextEntry> entry;
};
