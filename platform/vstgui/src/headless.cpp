/*
 * Runs a frame without a window: it paints into a cairo image in memory, and callers feed in
 * mouse, wheel and key input. Mouse calls record their state first and then pass the event to the
 * frame, so the queries for position and buttons answer with the latest input. Repaint requests
 * gather in invalid_ until render draws them, after which getPixel and writePNG read the result. A
 * factory function picks this frame or the X11 one by window type.
 */
#include "vstgui/headless.h"

#include <cairo.h>

#include "platform_frames.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/cframe.h"

namespace VSTGUI {

HeadlessPlatformFrame::HeadlessPlatformFrame(CFrame* frame, const CRect& size)
    : frame_(frame),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.getWidth()),
                                          static_cast<int>(size.getHeight())))
{
    RunLoop::addClient(this);
}

HeadlessPlatformFrame::~HeadlessPlatformFrame()
{
    // Leaves the run loop first, so no idle call can reach a frame without its surface.
    RunLoop::removeClient(this);
    cairo_surface_destroy(surface_);
}

HeadlessPlatformFrame* HeadlessPlatformFrame::of(const CFrame* frame)
{
    return frame ? dynamic_cast<HeadlessPlatformFrame*>(frame->getPlatformFrame()) : nullptr;
}

CMouseEventResult HeadlessPlatformFrame::mouseDown(const CPoint& where, const CButtonState& buttons)
{
    // Stored before the event goes out, so a handler that asks for the mouse gets this position.
    // The frame receives a copy of the point and may change it.
    mouse_ = where;
    mouseInside_ = true;
    buttons_ = buttons.getButtonState();
    CPoint point(where);
    return frame_->platformOnMouseDown(point, buttons);
}

CMouseEventResult HeadlessPlatformFrame::mouseMoved(const CPoint& where,
                                                    const CButtonState& buttons)
{
    mouse_ = where;
    mouseInside_ = true;
    buttons_ = buttons.getButtonState();
    CPoint point(where);
    return frame_->platformOnMouseMoved(point, buttons);
}

CMouseEventResult HeadlessPlatformFrame::mouseUp(const CPoint& where, const CButtonState& buttons)
{
    mouse_ = where;
    // A release counts as all buttons up, whatever buttons holds; the frame still gets the
    // original state.
    buttons_ = 0;
    CPoint point(where);
    return frame_->platformOnMouseUp(point, buttons);
}

void HeadlessPlatformFrame::mouseExited()
{
    mouseInside_ = false;
    CPoint point(mouse_);
    frame_->platformOnMouseExited(point, 0);
}

bool HeadlessPlatformFrame::wheel(const CPoint& where, float distance, const CButtonState& buttons,
                                  CMouseWheelAxis axis)
{
    mouse_ = where;
    mouseInside_ = true;
    return frame_->platformOnMouseWheel(where, axis, distance, buttons);
}

int32_t HeadlessPlatformFrame::keyDown(const VstKeyCode& key)
{
    VstKeyCode copy(key);
    return frame_->platformOnKeyDown(copy);
}

// Clips to the image and keeps one bounding rectangle: (0, 0, 10, 10) and (50, 50, 60, 60)
// together repaint (0, 0, 60, 60).
void HeadlessPlatformFrame::invalidRect(const CRect& rect)
{
    CRect r(rect);
    r.bound(CRect(0, 0, cairo_image_surface_get_width(surface_),
                  cairo_image_surface_get_height(surface_)));
    if (r.isEmpty()) return;
    if (invalid_.isEmpty())
        invalid_ = r;
    else
        invalid_.unite(r);
}

bool HeadlessPlatformFrame::render()
{
    if (invalid_.isEmpty()) return false;
    const CRect area = invalid_;
    // Emptied before drawing, so areas invalidated while the frame paints are kept for the next
    // render.
    invalid_ = CRect();
    cairo_t* cr = cairo_create(surface_);
    {
        const CRect whole(0, 0, cairo_image_surface_get_width(surface_),
                          cairo_image_surface_get_height(surface_));
        auto* context = new CDrawContext(cr, whole);
        context->setClipRect(area);
        frame_->platformDrawRect(context, area);
        // The context draws through cr, so it is released before cr is destroyed.
        context->forget();
    }
    cairo_destroy(cr);
    // cairo must finish its drawing before getPixel reads the image memory directly.
    cairo_surface_flush(surface_);
    ++paintCount_;
    return true;
}

CColor HeadlessPlatformFrame::getPixel(int x, int y) const
{
    const int width = cairo_image_surface_get_width(surface_);
    const int height = cairo_image_surface_get_height(surface_);
    if (x < 0 || y < 0 || x >= width || y >= height) return kTransparentCColor;
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, 4);
    // Premultiplied ARGB in native order; un-premultiply for the caller.
    const auto a = static_cast<uint8_t>(pixel >> 24);
    auto channel = [a](uint32_t c) {
        // With a = 128, a stored 64 gives 64 * 255 / 128 = 127. Fully transparent pixels skip the
        // division by zero.
        return static_cast<uint8_t>(a == 0 ? 0 : (c & 0xFF) * 255 / a);
    };
    return CColor(channel(pixel >> 16), channel(pixel >> 8), channel(pixel), a);
}

bool HeadlessPlatformFrame::writePNG(const char* path) const
{
    return cairo_surface_write_to_png(surface_, path) == CAIRO_STATUS_SUCCESS;
}

bool HeadlessPlatformFrame::getCurrentMousePosition(CPoint& where) const
{
    where = mouse_;
    return mouseInside_;
}

bool HeadlessPlatformFrame::getCurrentMouseButtons(CButtonState& buttons) const
{
    buttons = buttons_;
    return true;
}

bool HeadlessPlatformFrame::getGlobalPosition(CPoint& where) const
{
    where = CPoint();
    return true;
}

bool HeadlessPlatformFrame::setSize(const CRect& size)
{
    cairo_surface_destroy(surface_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.getWidth()),
                                          static_cast<int>(size.getHeight()));
    // The new image starts out transparent, so all of it is marked for painting.
    invalidRect(CRect(0, 0, size.getWidth(), size.getHeight()));
    return true;
}

bool HeadlessPlatformFrame::popupMenu(COptionMenu* menu, const CRect& where,
                                      std::function<void(int32_t chosen)> done)
{
    ++popupCount_;
    const int32_t choice = popupChoice_;
    // The preset choice serves one popup; it is reset before done runs, so a menu opened from
    // there gets -1.
    popupChoice_ = -1;
    if (done) done(choice);
    return true;
}

// The caller gets null for any other type; systemWindow is used only for X11.
IPlatformFrame* createPlatformFrame(CFrame* frame, const CRect& size, void* systemWindow,
                                    PlatformType type)
{
    if (type == kOffscreen) return new HeadlessPlatformFrame(frame, size);
    if (type == kX11EmbedWindowID) return createX11PlatformFrame(frame, size, systemWindow);
    return nullptr;
}

}  // namespace VSTGUI
