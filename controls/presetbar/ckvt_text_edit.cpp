/*
 * Shows a text that is edited in a separate entry window and a value that the wheel steps through.
 * A click runs initMAC, which describes the entry in screen coordinates and opens it; its result
 * comes back through entryEnded. Both entryEnded, for a field still attached, and endEditMode
 * finish in finishEditing, which reports to the listener. The editing flag spans all of this: it
 * hides the field's own text and blocks a second entry.
 */
#include "presetbar/ckvt_text_edit.h"

#include <cstdio>

#include "textentry/entry_text.h"
#include "textentry/text_entry.h"
#include "vstgui/cfont.h"
#include "vstgui/cframe.h"
#include "vstgui/iplatformframe.h"

using namespace VSTGUI;

namespace {

// The entry is one font size plus this many pixels high, centred on the field.
constexpr float kEntryPadding = 5.f;
// From this weight on (the scale where 5 is regular) the entry's font is bold.
constexpr int kBoldWeight = 9;

Korventon::EntryColor entryColor(const CColor& c) { return {c.red, c.green, c.blue, c.alpha}; }

}  // namespace

CKVTTextEdit::CKVTTextEdit(const CRect& rect, CControlListener* l, long t, const char* txt,
                           CBitmap* bitmap, long editStyle, bool helvetica)
    : CTextEdit(rect, l, static_cast<int32_t>(t), txt, bitmap, static_cast<int32_t>(editStyle)),
      useHelvetica(helvetica)
{
    // Typing happens in the entry window only.
    setWantsFocus(false);
}

CKVTTextEdit::~CKVTTextEdit() = default;

void CKVTTextEdit::draw(CDrawContext* context)
{
    if (getDrawBackground()) drawBack(context);
    // While editing, the entry window shows the text in the field's place.
    if (!editing) drawText(context, text.c_str());
    setDirty(false);
}

CMouseEventResult CKVTTextEdit::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    initMAC();
    invalid();
    return kMouseEventHandled;
}

bool CKVTTextEdit::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    const long n = wheelSteps;
    // The n values include both ends, so 5 of them lie 0.25 apart. setWheelSteps raises anything
    // below 2 to 2, which keeps this divisor from being 0.
    const double step = 1.0 / static_cast<double>(n - 1);
    if (distance > 0.1f)
        value = static_cast<float>(static_cast<double>(value) + step);
    else if (distance < -0.1f)
        value = static_cast<float>(static_cast<double>(value) - step);
    // Snapping also pulls a value set from outside onto a preset.
    const int k = static_cast<int>(static_cast<float>(n - 1) * value + 0.5f);
    // With n = 5, a step up from 0.3 gives 0.55, then k = int(4 * 0.55 + 0.5) = 2 and the value
    // 0.5. A distance within 0.1 of zero adds no step but still snaps and reports.
    value = static_cast<float>(k) / (static_cast<float>(n) - 1.f);
    bounceValue();
    beginEdit();
    if (listener) listener->valueChanged(this);
    endEdit();
    return true;
}

bool CKVTTextEdit::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                           const CButtonState& buttons)
{
    return onWheel(where, distance, buttons);
}

// Focus changes neither open nor close the entry; initMAC, entryEnded and endEditMode do that.
void CKVTTextEdit::looseFocus() {}

void CKVTTextEdit::takeFocus() {}

void CKVTTextEdit::setValue(float val)
{
    if (val < vmin) val = vmin;
    if (val > vmax) val = vmax;
    if (val != value) {
        value = val;
        changed(kMessageValueChanged);
    }
    // With a callback set, the text is rebuilt even if the value stayed the same, so typed text is
    // replaced here.
    if (!valueToString) return;
    char buffer[256] = {};
    if (!valueToString(value, buffer, valueToStringUserData)) {
        // The format is itself printed first: a precision of 2 gives "%.2f", which shows 0.5 as
        // 0.50.
        char format[16];
        std::snprintf(format, sizeof format, "%%.%hhuf", valuePrecision);
        std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    }
    // A callback may fill the buffer to the end without its zero.
    buffer[sizeof buffer - 1] = 0;
    setText(buffer);
}

bool CKVTTextEdit::isBeingEdited() const { return editing; }

void CKVTTextEdit::setCustomFontEditionColor(CColor c)
{
    customFontEditionColor = c;
    hasCustomFontEditionColor = true;
}

void CKVTTextEdit::setCustomFontHighlightedColor(CColor c)
{
    customFontHighlightedColor = c;
    hasCustomFontHighlightedColor = true;
}

void CKVTTextEdit::setCustomHighlightColor(CColor c)
{
    customHighlightColor = c;
    hasCustomHighlightColor = true;
}

void CKVTTextEdit::setCustomCaretColor(CColor c)
{
    customCaretColor = c;
    hasCustomCaretColor = true;
}

void CKVTTextEdit::setCustomFontEditionWeight(float weight) { customFontEditionWeight = weight; }

void CKVTTextEdit::setCustomEditionOffset(CPoint offset) { customEditionOffset = offset; }

void CKVTTextEdit::setWheelSteps(long n) { wheelSteps = n < 2 ? 2 : n; }

void CKVTTextEdit::initMAC()
{
    if (editing) return;
    // Set before the entry opens so that the field stops drawing its text; each failure path below
    // has to clear it again.
    editing = true;
    setDirty(true);

    CFrame* frame = getFrame();
    CPoint screen;
    // Without a screen position the entry can't be placed, so the field goes back to showing its
    // text.
    if (!frame || !frame->getPlatformFrame() ||
        !frame->getPlatformFrame()->getGlobalPosition(screen)) {
        editing = false;
        setDirty(true);
        return;
    }
    const float fontSize = fontID ? static_cast<float>(fontID->getSize()) : 0.f;
    const int32_t fontStyle = fontID ? fontID->getStyle() : kNormalFace;
    CPoint origin(size.left, size.top);
    // Converts the corner from the parent's coordinates to the frame's; adding the frame's screen
    // position then gives screen coordinates.
    localToFrame(origin);

    Korventon::TextEntryRequest request;
    request.left = static_cast<int>(screen.x + origin.x + customEditionOffset.x);
    // For a field 30 high and a font of 12, the entry is 17 high and starts (30 - 12 - 5) * 0.5 =
    // 6.5 pixels below the field's top, before the cast to int.
    request.top =
        static_cast<int>(static_cast<float>(screen.y + origin.y + customEditionOffset.y) +
                         (static_cast<float>(getHeight()) - fontSize - kEntryPadding) * 0.5f);
    request.width = static_cast<int>(getWidth());
    request.height = static_cast<int>(fontSize + kEntryPadding);
    request.text = text;
    request.maxBytes = kMaxEntryBytes;
    request.fontFamily = useHelvetica || !fontID ? "Helvetica" : fontID->getName();
    request.fontSize = fontSize;
    // The Helvetica setting rules out bold and italic whatever the font says. The weight is
    // truncated, so 8.9 counts as 8 and stays regular.
    request.bold = !useHelvetica && ((fontStyle & kBoldFace) != 0 ||
                                     static_cast<int>(customFontEditionWeight) >= kBoldWeight);
    request.italic = !useHelvetica && (fontStyle & kItalicFace) != 0;
    request.textColor = entryColor(hasCustomFontEditionColor ? customFontEditionColor : fontColor);
    request.backColor = entryColor(backColor);
    // Unlike the text and caret colours, the two selection colours have no fallback here; the
    // request keeps its own defaults.
    if (hasCustomFontHighlightedColor)
        request.selectedTextColor = entryColor(customFontHighlightedColor);
    if (hasCustomHighlightColor) request.selectionColor = entryColor(customHighlightColor);
    request.caretColor = entryColor(hasCustomCaretColor ? customCaretColor : fontColor);

    entry = Korventon::textEntryRunner().open(
        request, [this](const Korventon::TextEntryResult& result) { entryEnded(result); });
    if (!entry) {
        editing = false;
        setDirty(true);
    }
}

void CKVTTextEdit::entryEnded(const Korventon::TextEntryResult& result)
{
    // The listener may release the field; the ended entry goes first.
    CBaseObjectGuard guard(this);
    // Emptying the member before the listener runs lets a new entry be opened from that call
    // without being destroyed along with the old one.
    const std::unique_ptr<Korventon::ITextEntry> ended = std::move(entry);
    // A field taken out of its window meanwhile is not written to.
    if (!isAttached()) {
        editing = false;
        setDirty(true);
        return;
    }
    // Any other outcome leaves the text as it was, though the end is still reported.
    if (result.outcome == Korventon::TextEntryOutcome::kConfirmed)
        setText(Korventon::cutUtf8(result.text, kMaxEntryBytes).c_str());
    finishEditing();
}

void CKVTTextEdit::initPC() {}

void CKVTTextEdit::endEditMode(bool confirmed)
{
    // The entry is dropped without taking over its text.
    entry.reset();
    finishEditing();
}

void CKVTTextEdit::finishEditing()
{
    // Cleared before the report, so a listener that asks isBeingEdited gets false and may start a
    // new edit.
    editing = false;
    setDirty(true);
    beginEdit();
    // Set only for the length of the listener call, which tells this report from one made by the
    // wheel.
    endingEntry = true;
    CControl::valueChanged();
    endingEntry = false;
    endEdit();
}
