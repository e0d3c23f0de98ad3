#pragma once
// A spare control: no editor creates it, and the shipped plug-in does not link it.
// A film-strip knob with the toolkit's circular and linear gestures (the frame's knob mode,
// Alt for the other one), a fine linear mode on Shift and its own wheel step.

#include "vstgui/cknob.h"

class CAnimKnob2 : public VSTGUI::CAnimKnob
{
public:
    CAnimKnob2(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag,
               int numFrames, int frameHeight, VSTGUI::CBitmap* background,
               const VSTGUI::CPoint& offset);
    ~CAnimKnob2() override = default;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CAnimKnob::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    float wheelStep = 0.01f;
    float fineWheelFactor = 0.1f;

private:
    float linearRangeFor(const VSTGUI::CButtonState& buttons) const;
    float circularValueAt(const VSTGUI::CPoint& where) const;
    void followCircle(const VSTGUI::CPoint& where);
    void followLine(const VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons);

    float startValue = 0.f;
    VSTGUI::CButtonState oldButton = 0;
    int64_t mode = VSTGUI::kCircularMode;
    VSTGUI::CPoint firstPoint;
    float range = 0.f;
    bool linear = false;
    float entryValue = 0.f;  // the last accepted position on the circle
    float coef = 0.f;
    float halfRange = 0.f;
};
