// Opens a window with a few toolkit controls, for trying the toolkit by hand:
//   kvt-vstgui-demo            a window on $DISPLAY; close it to quit
//   kvt-vstgui-demo out.png    no display: draws the controls into a PNG file

#include <cairo.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "vstgui/headless.h"
#include "vstgui/vstgui.h"

using namespace VSTGUI;

namespace {

constexpr int kWidth = 320, kHeight = 160;
// Frame i starts at y = i * 48 in the strip, so the bitmap is 48 wide and 48 * 31 = 1488 high. The
// same two constants go to the CAnimKnob in build(), and the drawing and the control must agree on
// them.
constexpr int kKnobSize = 48, kKnobFrames = 31;

// A film strip of a knob: one frame per position, an arc that grows with the value.
CBitmap* drawKnobStrip()
{
    // A new cairo image surface starts fully transparent, so the corners around the disc stay
    // see-through without being cleared.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kKnobSize, kKnobSize * kKnobFrames);
    cairo_t* cr = cairo_create(surface);
    // The radius is 48 / 2 - 4 = 20. The arc below is stroked 4 wide at radius 17, so it covers 15
    // to 19 and stays inside the disc.
    const double r = kKnobSize / 2.0 - 4, pi = 3.14159265358979;
    for (int i = 0; i < kKnobFrames; ++i) {
        const double cx = kKnobSize / 2.0, cy = i * kKnobSize + kKnobSize / 2.0;
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
        cairo_arc(cr, cx, cy, r, 0, 2 * pi);
        cairo_fill(cr);
        // Cairo angles grow clockwise on screen, so 0.75 pi is the lower left and the full sweep
        // of 1.5 pi ends at the lower right. Frame 15 adds 0.75 pi and ends at 1.5 pi, straight
        // up. Dividing by kKnobFrames - 1 lets the last frame reach the full sweep.
        const double start = 0.75 * pi, end = start + 1.5 * pi * i / (kKnobFrames - 1);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgb(cr, 0.95, 0.6, 0.1);
        // The extra 0.01 keeps frame 0, where start and end are equal, from being an arc of no
        // length.
        cairo_arc(cr, cx, cy, r - 3, start, end + 0.01);
        cairo_stroke(cr);
    }
    // This drops the context's reference to the surface; the one from its creation remains, so the
    // bitmap gets a live surface.
    cairo_destroy(cr);
    return new CBitmap(surface);
}

// Two frames: off (dark) and on (lit).
CBitmap* drawButtonStrip()
{
    // The two frames are 40 by 20 each, stacked. The rectangles at y = 2 and y = 22 sit 2 pixels
    // inside their own frame.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.25, 0.1, 0.1);
    cairo_rectangle(cr, 2, 2, 36, 16);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1.0, 0.2, 0.2);
    cairo_rectangle(cr, 2, 22, 36, 16);
    cairo_fill(cr);
    cairo_destroy(cr);
    return new CBitmap(surface);
}

// Turns a value of 0..1 into text for the display. Adding 0.5 before the cast rounds to the
// nearest whole number: 0.996 becomes 100.1 and prints "100 %". The cast cuts toward zero, so this
// holds for values that are not negative.
bool printPercent(float value, char text[256], void*)
{
    std::snprintf(text, 256, "%d %%", static_cast<int>(value * 100 + 0.5f));
    return true;
}

// Listens to the controls that build() creates and copies the knob's value, tag 1, into the
// display. The other tags are ignored. The display pointer is null until build() sets it, hence
// the test.
struct Demo : CControlListener {
    CParamDisplay* display = nullptr;
    void valueChanged(CControl* control) override
    {
        if (control->getTag() == 1 && display) {
            display->setValue(control->getValue());
            display->setDirty(true);
        }
    }
};

// Fills the frame with the controls. They are handed the address of demo, so demo has to outlive
// them; both callers keep it as a local and close the frame before returning.
void build(CFrame* frame, Demo& demo)
{
    frame->setBackgroundColor(CColor(48, 50, 56));
    CBitmap* knobStrip = drawKnobStrip();
    auto* knob = new CAnimKnob(CRect(20, 20, 20 + kKnobSize, 20 + kKnobSize), &demo, 1, kKnobFrames,
                               kKnobSize, knobStrip);
    // Gives up the reference that came with new, leaving the bitmap to the knob.
    knobStrip->forget();
    knob->setDefaultValue(0.5f);
    knob->setValue(0.3f);
    frame->addView(knob);

    demo.display = new CParamDisplay(CRect(10, 74, 78, 90));
    demo.display->setValueToStringProc(printPercent);
    demo.display->setFont(gNormalFontSmall);
    // Starts from the knob's 0.3, so the text reads "30 %" before the knob is first moved.
    demo.display->setValue(knob->getValue());
    demo.display->setStyle(kNoFrame);
    demo.display->setBackColor(CColor(48, 50, 56));
    frame->addView(demo.display);

    CBitmap* buttonStrip = drawButtonStrip();
    // The rectangle is 40 by 20, the size of one frame of the strip.
    frame->addView(new COnOffButton(CRect(100, 30, 140, 50), &demo, 2, buttonStrip));
    buttonStrip->forget();

    auto* menu = new COptionMenu(CRect(160, 30, 300, 48), &demo, 3, nullptr, nullptr,
                                 COptionMenu::kCheckStyle);
    for (const char* mode : {"Vibrato 1", "Chorus 1", "Vibrato 2", "Chorus 2"})
        menu->addEntry(mode);
    menu->setCurrent(0);
    menu->setFont(gNormalFontSmall);
    menu->setBackColor(CColor(30, 30, 34));
    menu->setFrameColor(CColor(120, 120, 130));
    frame->addView(menu);

    auto* label = new CTextEdit(CRect(100, 110, 300, 130), &demo, 4, "Click and type a name");
    label->setFont(gNormalFontSmall);
    label->setBackColor(CColor(30, 30, 34));
    frame->addView(label);
}

// Opens the frame without a parent window, draws it once and returns the exit status. Here the
// frame is opened before build(), while runWindow() opens it afterwards.
int renderPng(const char* path)
{
    Demo demo;
    auto* frame = new CFrame(CRect(0, 0, kWidth, kHeight), nullptr);
    frame->open(nullptr, kOffscreen);
    build(frame, demo);
    HeadlessPlatformFrame* screen = HeadlessPlatformFrame::of(frame);
    screen->render();
    // The result is kept so that the frame is closed whether or not the file was written.
    const bool written = screen->writePNG(path);
    frame->close();
    if (!written) std::fprintf(stderr, "could not write %s\n", path);
    return written ? 0 : 1;
}

// Asks the server for the atom of a name and waits for the answer. The 0 lets the server create a
// name it does not know yet. Without a reply the result is XCB_ATOM_NONE, and free() accepts the
// null pointer.
xcb_atom_t atom(xcb_connection_t* conn, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        conn, xcb_intern_atom(conn, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// The demo plays the host: it owns a top-level window and embeds the frame in it.
int runWindow()
{
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    // xcb_connect does not return null on failure, so the error is read from the connection, which
    // still has to be released.
    if (xcb_connection_has_error(conn)) {
        std::fprintf(stderr, "no X display; pass a PNG file name to draw without one\n");
        xcb_disconnect(conn);
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    const xcb_window_t window = xcb_generate_id(conn);
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, kWidth, kHeight, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // Listing WM_DELETE_WINDOW in WM_PROTOCOLS makes the window manager send a message when the
    // user closes the window. Without it the manager would cut the connection and the code after
    // the loop would not run.
    const xcb_atom_t protocols = atom(conn, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(conn, "WM_DELETE_WINDOW");
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, protocols, XCB_ATOM_ATOM, 32, 1,
                        &deleteWindow);
    const char title[] = "KVT toolkit demo";
    // The length leaves out the terminating zero, which is not part of the property.
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof title - 1, title);
    xcb_map_window(conn, window);
    // Requests wait in a buffer until flushed; the server must have the window before the frame
    // opens on it.
    xcb_flush(conn);

    Demo demo;
    auto* frame = new CFrame(CRect(0, 0, kWidth, kHeight), nullptr);
    build(frame, demo);
    if (!frame->open(reinterpret_cast<void*>(static_cast<uintptr_t>(window)))) {
        std::fprintf(stderr, "the frame could not open on the window\n");
        frame->close();
        xcb_disconnect(conn);
        return 1;
    }
    bool running = true;
    while (running) {
        // Polling empties the queue without blocking, so the toolkit's turn below still comes when
        // no events arrive. The mask 0x7F removes the bit that marks events sent by another
        // client, as the close message is. Each event is allocated by xcb and freed here.
        while (xcb_generic_event_t* event = xcb_poll_for_event(conn)) {
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE &&
                reinterpret_cast<xcb_client_message_event_t*>(event)->data.data32[0] ==
                    deleteWindow)
                running = false;
            std::free(event);
        }
        // The toolkit gets its turn once per pass. The sleep limits the loop to about 100 passes a
        // second instead of spinning.
        frame->idle();
        RunLoop::process();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The frame goes first, while the window it is embedded in and the connection still exist.
    frame->close();
    xcb_destroy_window(conn, window);
    xcb_disconnect(conn);
    return 0;
}

}  // namespace

// The first argument is taken as the PNG path whatever it looks like; further ones are ignored.
int main(int argc, char** argv) { return argc > 1 ? renderPng(argv[1]) : runWindow(); }
