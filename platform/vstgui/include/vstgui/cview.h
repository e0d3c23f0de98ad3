/*
 * Keeps the state that controls and containers share: two rectangles, backgrounds, flags and the
 * links to parent and frame. Drawing is matched against size through checkUpdate, while the
 * pointer is matched against mouseableArea through hitTest, so a view can react in a larger or
 * smaller area than it paints. Most handlers are virtual with a default, and subclasses override
 * the ones they need. The parent and frame pointers start as null, so code that can run on a
 * detached view must test getFrame() before using it.
 */
#pragma once
// The base of everything on screen: a rectangle in its container's coordinates.

#include "vstgui/cbaseobject.h"
#include "vstgui/cbuttonstate.h"
#include "vstgui/geometry.h"
#include "vstgui/vstkeycode.h"

namespace VSTGUI {

// Forward declarations are enough because these types appear here only as pointers. Including
// cframe.h instead would form a circle, since it reaches this header through cviewcontainer.h.
class CBitmap;
class CDrawContext;
class CFrame;

// Sent to the parent when a view's size changes.
extern IdStringPtr kMsgViewSizeChanged;

class CView : public CBaseObject
{
public:
    explicit CView(const CRect& size);
    CView(const CView& other);
    ~CView() override;
    // A view can be copied into a new object but not assigned over an existing one, which may
    // already have a parent, a frame and backgrounds.
    CView& operator=(const CView&) = delete;

    // With this switch on, setDirty(true) invalidates at once instead of waiting for idle.
    static bool kDirtyCallAlwaysOnMainThread;

    virtual void draw(CDrawContext* context) {}
    virtual void drawRect(CDrawContext* context, const CRect& updateRect);
    // Sharing an edge is not an overlap: a view spanning 0 to 10 is skipped for an update that
    // starts at 10.
    virtual bool checkUpdate(const CRect& updateRect) const { return updateRect.rectOverlap(size); }

    virtual CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons);
    virtual bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons);
    // The horizontal axis is left to views that ask for it.
    virtual bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                         const CButtonState& buttons);
    // Answers -1 for a key the view does not take.
    virtual int32_t onKeyDown(VstKeyCode& keyCode) { return -1; }
    virtual int32_t onKeyUp(VstKeyCode& keyCode) { return -1; }

    virtual void setDirty(bool state = true);
    virtual bool isDirty() const { return dirty_; }
    // Goes through the virtual invalidRect, so a subclass that overrides that method, as
    // CViewContainer does, also receives this call.
    virtual void invalid() { invalidRect(size); }
    virtual void invalidRect(const CRect& rect);

    virtual void setViewSize(const CRect& rect, bool invalid = true);
    // Fills the caller's rectangle, which stays as it is when the view is resized later. The
    // overload without an argument returns a reference to the member and follows such changes.
    virtual CRect& getViewSize(CRect& rect) const { return rect = size; }
    const CRect& getViewSize() const { return size; }
    CCoord getWidth() const { return size.getWidth(); }
    CCoord getHeight() const { return size.getHeight(); }
    virtual bool sizeToFit() { return false; }

    virtual void setMouseableArea(const CRect& rect) { mouseableArea = rect; }
    virtual CRect& getMouseableArea(CRect& rect) const { return rect = mouseableArea; }
    const CRect& getMouseableArea() const { return mouseableArea; }
    // The buttons are ignored here and exist for overrides. Neither visibility nor the
    // mouse-enabled flag is tested, so a caller that cares about them must check them itself.
    virtual bool hitTest(const CPoint& where, const CButtonState& buttons = -1)
    {
        return mouseableArea.pointInside(where);
    }

    // Sets the flag and asks for no redraw, although getDrawBackground() depends on it.
    virtual void setMouseEnabled(bool enable) { mouseEnabled_ = enable; }
    bool getMouseEnabled() const { return mouseEnabled_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    virtual void setAlphaValue(float alpha);
    float getAlphaValue() const { return alpha_; }
    virtual void setTransparency(bool transparent) { transparent_ = transparent; }
    bool getTransparency() const { return transparent_; }

    virtual void setBackground(CBitmap* background);
    CBitmap* getBackground() const { return background_; }
    virtual void setDisabledBackground(CBitmap* background);
    CBitmap* getDisabledBackground() const { return disabledBackground_; }
    // The disabled background while the mouse is disabled and one is set, else the background.
    CBitmap* getDrawBackground() const;

    virtual void setWantsFocus(bool state) { wantsFocus_ = state; }
    bool wantsFocus() const { return wantsFocus_; }
    // Empty hooks for views that react to focus; CTextEdit uses the pair to start typing and to
    // confirm the text.
    virtual void takeFocus() {}
    virtual void looseFocus() {}

    virtual bool attached(CView* parent);
    virtual bool removed(CView* parent);
    bool isAttached() const { return attached_; }
    CView* getParentView() const { return parentView_; }
    CFrame* getFrame() const { return frame_; }

    // Between frame coordinates and the coordinates of this view's container.
    virtual CPoint& frameToLocal(CPoint& point) const;
    virtual CPoint& localToFrame(CPoint& point) const;

    CLASS_METHODS(CView, CBaseObject)

protected:
    CRect size;
    CRect mouseableArea;

private:
    CView* parentView_ = nullptr;
    CFrame* frame_ = nullptr;
    CBitmap* background_ = nullptr;
    CBitmap* disabledBackground_ = nullptr;
    float alpha_ = 1.f;
    bool dirty_ = false;
    bool mouseEnabled_ = true;
    bool visible_ = true;
    bool transparent_ = false;
    bool wantsFocus_ = false;
    bool attached_ = false;
};

}  // namespace VSTGUI
