// A frame embedded in a parent window of a private X server: it paints, and synthetic
// pointer, wheel and key events sent to its window drive its views.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "test_support.h"
#include <atomic>
#include <thread>

#include "vstgui/cknob.h"
#include "vstgui/coptionmenu.h"
#include "vstgui/cvstguitimer.h"
#include "x11_host_window.h"
#include "xvfb_server.h"

using namespace VSTGUI;

namespace {

// The strip's frames in order: a knob at 0 shows red, at 0.5 green and at 1 blue.
const CColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);
constexpr int kParentWidth = 300, kParentHeight = 200;

// Records what the platform layer made of the server's events.
class InputProbe : public CView
{
public:
    using CView::CView;
    // One entry per call, in order of arrival, so tests wait for a size and then compare the
    // contents.
    std::vector<int32_t> presses;
    std::vector<float> wheels;
    std::vector<int32_t> characters;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        presses.push_back(buttons());
        // Handles the press without asking for the moves and the release that follow.
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override
    {
        // Horizontal steps are stored tenfold, so one list tells the axes apart: -1 is a vertical
        // step, -10 a horizontal one.
        wheels.push_back(axis == kMouseWheelAxisX ? 10 * distance : distance);
        return true;
    }
    int32_t onKeyDown(VstKeyCode& key) override
    {
        characters.push_back(key.character);
        return 1;
    }
};

// Each test gets its own server, a parent window and an open frame with a knob at the left and a
// probe at the right. Two connections are in play: conn belongs to the test, the other to the
// toolkit.
class X11Frame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(server.display().empty()) << server.error();
        // Must come before the connection below: xcb_connect without a name reads DISPLAY.
        setenv("DISPLAY", server.display().c_str(), 1);
        conn = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(conn), 0);
        screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
        parent = xcb_generate_id(conn);
        const uint32_t background[] = {screen->black_pixel};
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, parent, screen->root, 0, 0, kParentWidth,
                          kParentHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL, background);
        xcb_map_window(conn, parent);
        // Requests wait in a buffer until flushed, and the parent has to reach the server before
        // the frame is opened in it from another connection.
        xcb_flush(conn);

        png = Korventon::stripPng(40, 40, {kRed, kGreen, kBlue});
        // The resource only points into png, which is therefore a member and must not change while
        // the resource is set. Its id 1 is the one the bitmap below asks for.
        resources[0] = {1, png.data(), png.size()};
        setBitmapResources(resources, 1);
        editor.knobMode = kLinearMode;
        frame = new CFrame(CRect(0, 0, 200, 100), &editor);
        frame->setBackgroundColor(kGreyCColor);
        auto* strip = new CBitmap(CResourceDescription(1));
        // Tag 7 is what the editor sees in its edit calls; 3 and 40 are the strip's frame count
        // and frame height.
        knob = new CAnimKnob(CRect(20, 20, 60, 60), &listener, 7, 3, 40, strip);
        // Gives up the creator's reference; the knob holds its own.
        strip->forget();
        frame->addView(knob);
        probe = new InputProbe(CRect(100, 20, 180, 80));
        probe->setWantsFocus(true);
        frame->addView(probe);
        ASSERT_TRUE(frame->open(reinterpret_cast<void*>(static_cast<uintptr_t>(parent)),
                                kX11EmbedWindowID));
        child = childWindow();
        ASSERT_NE(child, XCB_WINDOW_NONE);
        // Waits for the first paint, so every test starts with the knob's centre showing the red
        // frame.
        pumpUntil([this] { return pixel(40, 40) == kRed; });
    }

    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, so frame and conn may still be
        // null here. Closing also releases the frame, so the pointer must not be used afterwards.
        if (frame) frame->close();
        EXPECT_EQ(RunLoop::getNumClients(), 0) << "the X connection closes with the last frame";
        // Withdraws the pointers into png before the fixture destroys it.
        setBitmapResources(nullptr, 0);
        if (conn) xcb_disconnect(conn);
    }

    xcb_window_t childWindow()
    {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(conn, xcb_query_tree(conn, parent), nullptr);
        xcb_window_t result = XCB_WINDOW_NONE;
        // Anything but exactly one child counts as none, so a second window left in the parent
        // shows up as a failure too.
        if (tree && xcb_query_tree_children_length(tree) == 1)
            result = xcb_query_tree_children(tree)[0];
        std::free(tree);
        return result;
    }

    // A pixel of the parent window as the server holds it.
    CColor pixel(int x, int y)
    {
        // An image of the parent includes its children of the same depth, so what the frame
        // painted can be read here without knowing its window.
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            conn,
            xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, parent, static_cast<int16_t>(x),
                          static_cast<int16_t>(y), 1, 1, ~0u),
            nullptr);
        // A failed read gives a colour that equals none of the opaque ones tests wait for, so
        // polling simply goes on.
        if (!image) return kTransparentCColor;
        uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(image), 4);
        std::free(image);
        // The pixel is laid out as 0xRRGGBB and each cast keeps the low byte: 0x00FF00 gives 0,
        // 255, 0.
        return CColor(static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                      static_cast<uint8_t>(value));
    }

    // Runs the toolkit's loop until the condition holds (bounded, for a server that lags).
    void pumpUntil(const std::function<bool()>& done)
    {
        // The limit is 2000 passes of at least 2 ms, so about four seconds or more. The condition
        // runs once before each pass and once more in the final check, which matters when it has
        // side effects.
        for (int i = 0; i < 2000 && !done(); ++i) {
            RunLoop::process();
            usleep(2000);
        }
        // Reports a timeout but lets the test go on, so callers that index into results must check
        // the size themselves.
        EXPECT_TRUE(done());
    }

    void sendButton(uint8_t type, uint8_t button, int x, int y, uint16_t state, uint32_t time)
    {
        // Goes to the frame's window, so x and y count from its corner and may lie outside it, as
        // during a drag.
        Korventon::sendPointerEvent(conn, screen->root, child, type, button, x, y, state, time);
    }

    void click(uint8_t button, int x, int y, uint16_t state, uint32_t time)
    {
        sendButton(XCB_BUTTON_PRESS, button, x, y, state, time);
        // The release comes 1 ms after the press, so the times passed for successive clicks must
        // leave room for it.
        sendButton(XCB_BUTTON_RELEASE, button, x, y, state, time + 1);
    }

    // Declared first and so destroyed last: the server outlives the other members.
    Korventon::XvfbServer server{"1024x768x24"};
    Korventon::RecordingEditor editor;
    Korventon::RecordingListener listener;
    std::vector<unsigned char> png;
    CBitmapResource resources[1];
    xcb_connection_t* conn = nullptr;
    xcb_screen_t* screen = nullptr;
    xcb_window_t parent = 0;
    xcb_window_t child = 0;
    CFrame* frame = nullptr;
    CAnimKnob* knob = nullptr;
    InputProbe* probe = nullptr;
};

// Covers the whole path of a drag, from server events through the knob to listener, editor and
// pixels.
TEST_F(X11Frame, DraggingTheKnobRepaintsItsFrameOnly)
{
    // This point lies in the frame but outside both views, as the probe ends at y = 80.
    EXPECT_EQ(pixel(150, 90), kGreyCColor);    // the frame's background
    EXPECT_EQ(pixel(250, 150), kBlackCColor);  // the parent, beyond the frame

    sendButton(XCB_BUTTON_PRESS, 1, 40, 40, 0, 100);
    // 100 px up: half of the linear range.
    sendButton(XCB_MOTION_NOTIFY, 0, 40, -60, XCB_BUTTON_MASK_1, 0);
    sendButton(XCB_BUTTON_RELEASE, 1, 40, -60, XCB_BUTTON_MASK_1, 200);
    // The end of the edit comes from the last event sent, so by then the press and the motion have
    // been handled as well.
    pumpUntil([this] { return !listener.calls.empty() && listener.calls.back() == "end"; });
    // Gives the frame its chance to redraw the views that changed.
    frame->idle();
    pumpUntil([this] { return pixel(40, 40) == kGreen; });

    EXPECT_FLOAT_EQ(knob->getValue(), 0.5f);
    EXPECT_EQ(listener.calls.front(), "begin");
    // The whole drag is one edit, however many motions it has.
    EXPECT_EQ(std::count(listener.calls.begin(), listener.calls.end(), "begin"), 1);
    EXPECT_EQ(editor.edits, (std::vector<std::string>{"begin 7", "end 7"}));
    EXPECT_EQ(pixel(150, 90), kGreyCColor);
    EXPECT_EQ(pixel(250, 150), kBlackCColor);
}

TEST_F(X11Frame, ButtonsFourToSevenAreTheWheel)
{
    // Each click is a press and a release, yet four entries are expected in all: the releases must
    // not scroll. Buttons 4 and 5 step vertically by 1 and -1, 6 and 7 horizontally by -1 and 1.
    for (uint8_t button : {4, 5, 6, 7}) click(button, 120, 40, 0, 1000u + button * 10u);
    pumpUntil([this] { return probe->wheels.size() == 4; });
    EXPECT_EQ(probe->wheels, (std::vector<float>{1.f, -1.f, -10.f, 10.f}));
    EXPECT_TRUE(probe->presses.empty());
}

TEST_F(X11Frame, QuickSecondPressIsADoubleClickAndModifiersCarryOver)
{
    click(1, 120, 40, XCB_MOD_MASK_SHIFT, 5000);
    // Comes 100 ms after the first press and one pixel away, which still counts as a double click.
    // Shift is gone from its state and must not linger from the first. The last press comes 3800
    // ms after the third and stands alone.
    click(1, 121, 41, 0, 5100);
    click(1, 121, 41, 0, 5200);  // a third press starts again
    click(1, 121, 41, 0, 9000);
    pumpUntil([this] { return probe->presses.size() == 4; });
    // Stops the test here if presses are missing, since the indexing below would run past the end.
    ASSERT_EQ(probe->presses.size(), 4u);
    EXPECT_EQ(probe->presses[0], kLButton | kShift);
    EXPECT_EQ(probe->presses[1], kLButton | kDoubleClick);
    EXPECT_EQ(probe->presses[2], kLButton);
    EXPECT_EQ(probe->presses[3], kLButton);
}

TEST_F(X11Frame, KeysReachTheViewThatTookTheFocus)
{
    // The click is what moves the focus to the probe; the keys are sent to the frame's window, not
    // to a view.
    click(1, 120, 40, 0, 100);
    pumpUntil([this] { return probe->presses.size() == 1; });
    EXPECT_EQ(frame->getFocusView(), probe);
    // The key code of 'a' in the server's keyboard map.
    const xcb_keycode_t code = Korventon::keyCodeOf(conn, 'a');
    ASSERT_NE(code, 0);
    Korventon::sendKeyEvent(conn, screen->root, child, code);
    // The same key code again: only the modifier state turns 'a' into 'A'.
    Korventon::sendKeyEvent(conn, screen->root, child, code, XCB_MOD_MASK_SHIFT);
    pumpUntil([this] { return probe->characters.size() == 2; });
    EXPECT_EQ(probe->characters, (std::vector<int32_t>{'a', 'A'}));
}

// The override-redirect popup a menu opened: a new top-level window beside the parent.
xcb_window_t waitForPopup(xcb_connection_t* conn, xcb_window_t root, xcb_window_t parent)
{
    // Polls for some four seconds at least and returns no window if nothing appears, so a missing
    // popup cannot hang the thread.
    for (int i = 0; i < 2000; ++i) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(conn, xcb_query_tree(conn, root), nullptr);
        xcb_window_t found = XCB_WINDOW_NONE;
        if (tree) {
            for (int c = 0; c < xcb_query_tree_children_length(tree); ++c) {
                const xcb_window_t w = xcb_query_tree_children(tree)[c];
                // The server lists children from bottom to top, so with several candidates the
                // topmost one wins.
                if (w != parent) found = w;
            }
            std::free(tree);
        }
        if (found != XCB_WINDOW_NONE) return found;
        usleep(2000);
    }
    return XCB_WINDOW_NONE;
}

TEST_F(X11Frame, MenuPopupChoosesTheEntryReleasedOn)
{
    auto* menu = new COptionMenu(CRect(20, 70, 90, 90), &listener, 9);
    for (const char* title : {"one", "two", "three"}) menu->addEntry(title);
    // Starts on another entry than the one released on, so that the choice is a change of value.
    menu->setCurrent(0);
    frame->addView(menu);

    // The user acts from a second thread with its own connection, because this thread is busy
    // running the toolkit's loop. Rows are 18 px high, so y = 2 * 18 + 9 = 45 is the middle of the
    // third.
    std::thread user([this] {
        xcb_connection_t* own = xcb_connect(server.display().c_str(), nullptr);
        const xcb_window_t popup = waitForPopup(own, screen->root, parent);
        // Over the third entry; the server has taken it before this connection goes.
        Korventon::sendPointerEvent(own, screen->root, popup, XCB_BUTTON_RELEASE, 1, 10,
                                    2 * 18 + 9);
        xcb_disconnect(own);
    });
    sendButton(XCB_BUTTON_PRESS, 1, 30, 80, 0, 100);
    pumpUntil([this] { return !listener.calls.empty() && listener.calls.back() == "end"; });
    // Joined before the checks and before the thread object goes out of scope, as destroying a
    // joinable thread ends the program.
    user.join();
    EXPECT_EQ(menu->getCurrentIndex(), 2);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));
    EXPECT_EQ(childWindow(), child) << "the popup is gone";
}

// Where a popup lies on the screen: its top-left corner and size.
struct Placed {
    int x = 0, y = 0, width = 0, height = 0;
};

Placed placementOf(xcb_connection_t* conn, xcb_window_t window)
{
    // Stays all zero if the window is gone; a test that expects a real height then fails.
    Placed placed;
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(conn, xcb_get_geometry(conn, window), nullptr);
    if (!g) return placed;
    // The server gives x and y relative to the window's parent; for a top-level window that is the
    // root, hence the screen.
    placed = {g->x, g->y, g->width, g->height};
    std::free(g);
    return placed;
}

// The user's side of an open popup: waits for it, lets the test look at the world while it
// is open, then clicks beside it.
void dismissPopupAfter(const std::string& display, xcb_window_t root, xcb_window_t parent,
                       const std::function<void(xcb_connection_t*, xcb_window_t)>& look)
{
    xcb_connection_t* own = xcb_connect(display.c_str(), nullptr);
    const xcb_window_t popup = waitForPopup(own, root, parent);
    // Without a popup, look is never called and nothing is clicked, so callers need start values
    // that fail their checks.
    if (popup != XCB_WINDOW_NONE) {
        look(own, popup);
        Korventon::sendPointerEvent(own, root, popup, XCB_BUTTON_PRESS, 1, -5, -5);
    }
    xcb_disconnect(own);
}

struct CountingTarget : CBaseObject {
    // Atomic because the toolkit's thread counts while the user's thread reads.
    std::atomic<int> fired{0};
    CMessageResult notify(CBaseObject*, IdStringPtr message) override
    {
        // Compares the pointers, not the text, since messages are identified by their constant.
        if (message == CVSTGUITimer::kMsgTimer) ++fired;
        return kMessageNotified;
    }
};

TEST_F(X11Frame, TimersKeepFiringWhileAMenuIsOpen)
{
    auto* menu = new COptionMenu(CRect(20, 70, 90, 90), &listener, 9);
    for (const char* title : {"one", "two", "three"}) menu->addEntry(title);
    frame->addView(menu);
    // Set up before the timer, so that the timer's first interval already counts in manual time.
    Korventon::ManualClock clock;
    CountingTarget target;
    auto* timer = new CVSTGUITimer(&target, 50, true);

    // Keeps -1 if no popup ever opens, which fails the check for at least 3.
    std::atomic<int> firedWhileOpen{-1};
    std::thread user([&] {
        dismissPopupAfter(server.display(), screen->root, parent,
                          [&](xcb_connection_t*, xcb_window_t) {
                              // Only firings after this moment count; those from before the popup
                              // appeared prove nothing.
                              const int atOpen = target.fired;
                              // A hang guard only: with the run loop going, the timer fires within
                              // a few passes.
                              for (int i = 0; i < 5000 && target.fired < atOpen + 3; ++i)
                                  usleep(2000);
                              firedWhileOpen = target.fired - atOpen;
                          });
    });
    sendButton(XCB_BUTTON_PRESS, 1, 30, 80, 0, 100);
    pumpUntil([&] {
        // Nothing else moves the clock, so time passes only while this loop keeps turning. Each
        // pass adds one full timer interval.
        clock.advance(50);
        return !listener.calls.empty() && listener.calls.back() == "end";
    });
    user.join();
    // Releases the timer while its target still exists.
    timer->forget();
    EXPECT_GE(firedWhileOpen, 3);
    // No "value" between the two: clicking beside the popup closes the edit without choosing.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(X11Frame, EveryRowOfAMenuAtTheFootOfTheScreenIsOnScreen)
{
    // The parent's foot is the screen's: the twelve rows fit only above the control.
    const uint32_t place[] = {0, 768 - kParentHeight};
    // Puts the parent's top at 768 - 200 = 568, so the control spans 638 to 658 on the screen.
    // Below it the popup would end at 658 + 216 = 874; above it, it starts at 638 - 216 = 422.
    xcb_configure_window(conn, parent, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(conn);
    auto* menu = new COptionMenu(CRect(180, 70, 192, 90), &listener, 9);
    for (int i = 0; i < 36; ++i) menu->addEntry(("Preset " + std::to_string(i + 1)).c_str());
    // 36 entries at twelve per column make three columns.
    menu->setNbItemsPerColumn(12);
    frame->addView(menu);

    // Written by the user's thread and read here only after the join, so it needs no lock.
    Placed placed;
    std::thread user([&] {
        dismissPopupAfter(
            server.display(), screen->root, parent,
            [&](xcb_connection_t* own, xcb_window_t popup) { placed = placementOf(own, popup); });
    });
    sendButton(XCB_BUTTON_PRESS, 1, 185, 80, 0, 100);
    pumpUntil([this] { return !listener.calls.empty() && listener.calls.back() == "end"; });
    user.join();
    EXPECT_EQ(placed.height, 12 * 18);
    EXPECT_GE(placed.x, 0);
    EXPECT_GE(placed.y, 0);
    EXPECT_LE(placed.x + placed.width, 1024);
    EXPECT_LE(placed.y + placed.height, 768);
    EXPECT_EQ(placed.y + placed.height, 768 - kParentHeight + 70) << "right above the control";
}

TEST_F(X11Frame, FrameOnAWindowThatDoesNotExistDoesNotOpen)
{
    auto* other = new CFrame(CRect(0, 0, 10, 10), nullptr);
    EXPECT_FALSE(other->open(reinterpret_cast<void*>(uintptr_t{0x7ffffff}), kX11EmbedWindowID));
    // A frame that failed to open still has to be closed, which releases it.
    other->close();
    // The connection stays for the frame that is open.
    EXPECT_GT(RunLoop::getNumClients(), 0);
}

TEST_F(X11Frame, ReopeningFramesReusesAndFinallyClosesTheConnection)
{
    // The fixture's frame stays open throughout, so these five come and go beside it and must not
    // take the connection with them.
    for (int i = 0; i < 5; ++i) {
        auto* another = new CFrame(CRect(0, 0, 50, 50), nullptr);
        ASSERT_TRUE(another->open(reinterpret_cast<void*>(static_cast<uintptr_t>(parent))));
        RunLoop::process();
        another->close();
    }
    frame->close();
    // Keeps TearDown from closing the released frame a second time.
    frame = nullptr;
    EXPECT_EQ(RunLoop::getNumClients(), 0);
}

}  // namespace
