/*
 * Gives the frame tests a view whose log shows which input reached it and in what order. The mouse
 * handlers pass through one recording function, which stores the event name and point and returns
 * the answer chosen at construction. Wheel input joins the same log but also keeps its axis and
 * distance, and is reported as handled whatever that answer is. Drawing only counts and fills, so
 * a test can tell from the count or the pixels whether the view was painted.
 */
#pragma once
// Views that record what reaches them and paint themselves in one colour.

#include <string>
#include <vector>

#include "vstgui/cdrawcontext.h"
#include "vstgui/cview.h"

namespace Korventon {

class ProbeView : public VSTGUI::CView
{
public:
    ProbeView(const VSTGUI::CRect& rect, const VSTGUI::CColor& fill,
              VSTGUI::CMouseEventResult answer = VSTGUI::kMouseEventHandled)
        : CView(rect), color(fill), answer_(answer)
    {}

    std::vector<std::string> events;
    // Overwritten by each recorded event, so after a series it holds the place of the last one.
    VSTGUI::CPoint lastPoint;
    VSTGUI::CMouseWheelAxis lastAxis = VSTGUI::kMouseWheelAxisY;
    float lastDistance = 0;
    int draws = 0;
    VSTGUI::CColor color;

    void draw(VSTGUI::CDrawContext* context) override
    {
        ++draws;
        context->setFillColor(color);
        context->drawRect(getViewSize(), VSTGUI::kDrawFilled);
    }
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override
    {
        return record("down", where);
    }
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override
    {
        // Moves without a button are left out of the log, so it holds only the moves of a drag.
        if (buttons.getButtonState() == 0) return VSTGUI::kMouseEventNotImplemented;  // hover
        return record("moved", where);
    }
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override
    {
        return record("up", where);
    }
    using CView::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const VSTGUI::CMouseWheelAxis& axis,
                 const float& distance, const VSTGUI::CButtonState& buttons) override
    {
        record("wheel", where);
        lastAxis = axis;
        lastDistance = distance;
        return true;
    }

private:
    VSTGUI::CMouseEventResult record(const char* name, const VSTGUI::CPoint& where)
    {
        events.push_back(name);
        lastPoint = where;
        return answer_;
    }
    VSTGUI::CMouseEventResult answer_;
};

}  // namespace Korventon
