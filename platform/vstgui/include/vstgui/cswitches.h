#pragma once
// Film-strip switches with one frame per position, and the rocker.

#include "vstgui/ccontrol.h"

namespace VSTGUI {

class CVSTGUITimer;

// A strip of positions picked by pointer or wheel; the two orientations differ only in the
// axis the pointer is read on.
class CSwitchBase : public CFilmStripControl
{
public:
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    using CControl::onWheel;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;

    CLASS_METHODS_NOCOPY(CSwitchBase, CControl)

protected:
    CSwitchBase(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                const CPoint& off);
    CSwitchBase(const CRect& rect, CControlListener* l, int32_t t, int32_t frames,
                CCoord frameHeight, CBitmap* background, const CPoint& off);
    CSwitchBase(const CSwitchBase& other) = default;

    // Pixels per position along the axis, taken at each mouse-down.
    virtual double slotLength() const = 0;
    // The pointer's distance from the start of the axis.
    virtual CCoord axisPosition(const CPoint& where) const = 0;

    double coef = 0;  // pixels per position, set at each mouse-down
};

class CVerticalSwitch : public CSwitchBase
{
public:
    // The frame height is the view's height; the frame count follows from the strip.
    CVerticalSwitch(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                    const CPoint& offset = CPoint());
    CVerticalSwitch(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
                    CCoord heightOfOneImage, int32_t iMaxPositions, CBitmap* background,
                    const CPoint& offset = CPoint());
    CVerticalSwitch(const CVerticalSwitch& other) = default;

    CLASS_METHODS(CVerticalSwitch, CSwitchBase)

protected:
    double slotLength() const override;
    CCoord axisPosition(const CPoint& where) const override { return where.y - size.top; }
};

class CHorizontalSwitch : public CSwitchBase
{
public:
    CHorizontalSwitch(const CRect& size, CControlListener* listener, int32_t tag,
                      CBitmap* background, const CPoint& offset = CPoint());
    CHorizontalSwitch(const CRect& size, CControlListener* listener, int32_t tag,
                      int32_t subPixmaps, CCoord heightOfOneImage, int32_t iMaxPositions,
                      CBitmap* background, const CPoint& offset = CPoint());
    CHorizontalSwitch(const CHorizontalSwitch& other) = default;

    CLASS_METHODS(CHorizontalSwitch, CSwitchBase)

protected:
    // The strip's width split into the positions.
    double slotLength() const override;
    CCoord axisPosition(const CPoint& where) const override { return where.x - size.left; }
};

// Three positions, -1, 0 and +1; it springs back to 0 when released.
class CRockerSwitch : public CControl, public IMultiBitmapControl
{
public:
    enum Style { kHorizontal = 1 << 0, kVertical = 1 << 1 };

    CRockerSwitch(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                  const CPoint& offset = CPoint(), const int32_t style = kHorizontal);
    CRockerSwitch(const CRect& size, CControlListener* listener, int32_t tag,
                  CCoord heightOfOneImage, CBitmap* background, const CPoint& offset = CPoint(),
                  const int32_t style = kHorizontal);
    CRockerSwitch(const CRockerSwitch& other);
    ~CRockerSwitch() override;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    using CControl::onWheel;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    CMessageResult notify(CBaseObject* sender, IdStringPtr message) override;

    CLASS_METHODS(CRockerSwitch, CControl)

protected:
    CPoint offset;
    int32_t style;
    CVSTGUITimer* resetValueTimer = nullptr;  // pending return to 0 after a wheel step
};

}  // namespace VSTGUI
