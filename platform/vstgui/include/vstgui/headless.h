#pragma once
// The window of a frame opened with kOffscreen: it paints into a cairo image surface and
// takes input from the program, so frames can be driven and checked without a display.

#include "vstgui/ccolor.h"
#include "vstgui/iplatformframe.h"
#include "vstgui/runloop.h"
#include "vstgui/vstkeycode.h"

typedef struct _cairo_surface cairo_surface_t;

namespace VSTGUI {

class CFrame;

class HeadlessPlatformFrame : public IPlatformFrame, public IRunLoopClient
{
public:
    HeadlessPlatformFrame(CFrame* frame, const CRect& size);
    ~HeadlessPlatformFrame() override;
    HeadlessPlatformFrame(const HeadlessPlatformFrame&) = delete;
    HeadlessPlatformFrame& operator=(const HeadlessPlatformFrame&) = delete;

    // The headless window of an open frame, or nullptr.
    static HeadlessPlatformFrame* of(const CFrame* frame);

    // Input, in frame coordinates; it also becomes the current mouse state.
    CMouseEventResult mouseDown(const CPoint& where, const CButtonState& buttons);
    CMouseEventResult mouseMoved(const CPoint& where, const CButtonState& buttons = 0);
    CMouseEventResult mouseUp(const CPoint& where, const CButtonState& buttons);
    void mouseExited();
    bool wheel(const CPoint& where, float distance, const CButtonState& buttons = 0,
               CMouseWheelAxis axis = kMouseWheelAxisY);
    int32_t keyDown(const VstKeyCode& key);
    // The entry the next popup menu answers with (-1: dismissed).
    void setPopupChoice(int32_t index) { popupChoice_ = index; }
    int32_t getPopupCount() const { return popupCount_; }

    // Paints the invalid area; false when nothing was invalid.
    bool render();
    const CRect& getInvalidRect() const { return invalid_; }
    int32_t getPaintCount() const { return paintCount_; }
    CColor getPixel(int x, int y) const;
    bool writePNG(const char* path) const;
    cairo_surface_t* getSurface() const { return surface_; }

    void invalidRect(const CRect& rect) override;
    bool getCurrentMousePosition(CPoint& where) const override;
    bool getCurrentMouseButtons(CButtonState& buttons) const override;
    bool getGlobalPosition(CPoint& where) const override;
    bool setSize(const CRect& size) override;
    // Answers at once with the choice set before.
    bool popupMenu(COptionMenu* menu, const CRect& where,
                   std::function<void(int32_t chosen)> done) override;
    void onIdle() override { render(); }

private:
    CFrame* frame_;
    cairo_surface_t* surface_;
    CRect invalid_;
    CPoint mouse_;
    CButtonState buttons_;
    bool mouseInside_ = false;
    int32_t paintCount_ = 0;
    int32_t popupChoice_ = -1;
    int32_t popupCount_ = 0;
};

}  // namespace VSTGUI
