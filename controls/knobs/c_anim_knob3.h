#pragma once
// The editor's film-strip knob: a straight drag whose length is a setting, a fine mode on
// Shift, the default value on a Command-click or double-click, and an underlay frame.

#include "vstgui/cknob.h"

class CAnimKnob3 : public VSTGUI::CAnimKnob
{
public:
    CAnimKnob3(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag,
               int numFrames, int bitmapWidth, int frameHeight, VSTGUI::CBitmap* background,
               const VSTGUI::CPoint& offset);
    ~CAnimKnob3() override = default;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CAnimKnob::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    // The value rounded to the film strip (finer while the drag is in fine mode). Deliberately
    // not an override: the listener reads the exact value through CControl.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    float getValue();
#pragma GCC diagnostic pop

    int getBitmapWidth() const { return bitmapWidth; }

    float wheelStep = 0.01f;
    float fineWheelFactor = 0.1f;
    static constexpr float kDefaultDragRangeFactor = 1.f;
    static constexpr float kDefaultFineDragFactor = 5.f;
    float dragRangeFactor = kDefaultDragRangeFactor;  // full travel is 1000 px times this
    float fineDragFactor = kDefaultFineDragFactor;    // travel multiplier while Shift is held

protected:
    // The unclamped value for the pointer at where; re-bases the drag first when the buttons
    // or modifiers changed, so that only the rate changes and the value does not jump.
    float dragValueAt(const VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons);

private:
    void setDragRate(const VSTGUI::CButtonState& buttons);

    float startValue = 0.f;
    VSTGUI::CButtonState oldButton = 0;
    VSTGUI::CPoint firstPoint;
    float range = 0.f;
    float coef = 0.f;
    int bitmapWidth;
    bool fineMode = false;
};
