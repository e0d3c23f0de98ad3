#pragma once
// The top view of an editor window: opens on a host window (or off screen), owns the
// views, routes input from the platform, tracks the views under the mouse.

#include <functional>

#include "vstgui/cviewcontainer.h"

namespace VSTGUI {

class CFrame;
class COptionMenu;
class IPlatformFrame;

// What a frame asks of the editor that created it.
class VSTGUIEditorInterface
{
public:
    virtual void doIdleStuff() {}
    virtual int32_t getKnobMode() const { return -1; }
    virtual void beginEdit(int32_t index) {}
    virtual void endEdit(int32_t index) {}
    virtual CFrame* getFrame() const { return frame; }

protected:
    VSTGUIEditorInterface() = default;
    virtual ~VSTGUIEditorInterface() = default;
    CFrame* frame = nullptr;
};

enum PlatformType : int32_t {
    kX11EmbedWindowID,  // the system window is an X11 window id (cast to a pointer)
    kOffscreen,         // no display: the frame draws into an image (see headless.h)
    kDefaultNative = kX11EmbedWindowID,
};

class CFrame : public CViewContainer
{
public:
    CFrame(const CRect& size, VSTGUIEditorInterface* editor);
    CFrame(const CRect& size, void* systemWindow, VSTGUIEditorInterface* editor);

    virtual bool open(void* systemWindow, const PlatformType& type = kDefaultNative);
    // Removes and releases every view, closes the window and releases the creator's reference.
    virtual void close();

    // Redraws the views that marked themselves dirty (unless they invalidate themselves).
    virtual void idle();
    virtual void doIdleStuff();
    // Milliseconds of the toolkit's clock.
    uint32_t getTicks() const;

    virtual int32_t getKnobMode() const;
    VSTGUIEditorInterface* getEditor() const { return editor_; }
    virtual void beginEdit(int32_t index);
    virtual void endEdit(int32_t index);

    // While set, mouse and wheel input go to this view, which the frame shows as a child.
    virtual bool setModalView(CView* view);
    CView* getModalView() const { return modalView_; }
    virtual void setFocusView(CView* view);
    CView* getFocusView() const { return focusView_; }

    bool getCurrentMouseLocation(CPoint& where) const;
    CButtonState getCurrentMouseButtons() const;
    bool setSize(CCoord width, CCoord height);
    bool setPosition(CCoord x, CCoord y);
    bool getPosition(CCoord& x, CCoord& y) const;

    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    void invalidRect(const CRect& rect) override;
    void setViewSize(const CRect& rect, bool invalid = true) override;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    using CViewContainer::onWheel;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    int32_t onKeyUp(VstKeyCode& keyCode) override;

    // Entry points of the platform window.
    virtual void platformDrawRect(CDrawContext* context, const CRect& rect);
    virtual CMouseEventResult platformOnMouseDown(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult platformOnMouseMoved(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult platformOnMouseUp(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult platformOnMouseExited(CPoint& where, const CButtonState& buttons);
    virtual bool platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis,
                                      const float& distance, const CButtonState& buttons);
    virtual int32_t platformOnKeyDown(VstKeyCode& keyCode);
    virtual int32_t platformOnKeyUp(VstKeyCode& keyCode);

    IPlatformFrame* getPlatformFrame() const { return platformFrame_; }
    // Shows the menu's entries by the rectangle (frame coordinates) without waiting for the
    // choice (see IPlatformFrame::popupMenu).
    bool popupMenu(COptionMenu* menu, const CRect& where, std::function<void(int32_t chosen)> done);
    // A view left the tree: drop what the frame keeps of it.
    virtual void onViewRemoved(CView* view);

    CLASS_METHODS_NOCOPY(CFrame, CViewContainer)

protected:
    ~CFrame() override;

private:
    void checkMouseViews(const CPoint& where, const CButtonState& buttons);
    void setMouseOverView(CView* view, const CPoint& where, const CButtonState& buttons);

    VSTGUIEditorInterface* editor_;
    IPlatformFrame* platformFrame_ = nullptr;
    CView* modalView_ = nullptr;
    CView* focusView_ = nullptr;
    CView* mouseOverView_ = nullptr;
};

}  // namespace VSTGUI
