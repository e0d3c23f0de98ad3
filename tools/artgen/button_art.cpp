/*
 * Builds the drawers for the panel's lamp buttons and the bar's keys. Each public function
 * captures its caption, colours and size by value and returns a drawer that turns the frame number
 * into a look. The bar's keys share one path: the frame picks a KeyState, keyFace paints the key
 * in that state, and the caption or icon goes on top, shifted by sinkOf so that it moves with the
 * face.
 */
#include "button_art.h"

#include <cairo.h>

#include <algorithm>

#include "paint.h"
#include "palette.h"
#include "text.h"

namespace Korventon {

namespace {

enum class KeyState { Normal, Hover, Pressed };

// The bar's keys sit on the ivory plate: raised while up, sunk and darker while pressed.
void keyFace(cairo_t* cr, double x, double w, double h, KeyState state, const Rgb& face)
{
    // Only the face moves by this pixel; the dark base below stays where it is.
    const double sink = state == KeyState::Pressed ? 1 : 0;
    roundedRect(cr, x + 0.5, 0.5, w - 1, h - 1, 2.5);
    setColor(cr, Rgb{0, 0, 0, 0.55});
    cairo_fill(cr);
    const Rgb lit = state == KeyState::Hover     ? mix(face, Rgb{1, 1, 1}, 0.45)
                    : state == KeyState::Pressed ? scaled(face, 0.78)
                                                 : face;
    // On a key 14 high the base ends at 13.5. A raised face ends at 12.5 and leaves a dark lip of
    // one pixel, while a pressed face ends at 13.5 and covers it.
    roundedRect(cr, x + 1, 1 + sink, w - 2, h - 2.5, 2);
    fillVertical(cr, 1 + sink, h - 2.5, mix(lit, Rgb{1, 1, 1}, 0.3), scaled(lit, 0.88));
}

// Any frame other than 1 or 2 counts as normal, so this suits the three-frame keys but not the
// rocker or the toggle, which map their own frames.
KeyState keyState(int frame)
{
    return frame == 2 ? KeyState::Pressed : frame == 1 ? KeyState::Hover : KeyState::Normal;
}

// Must match the sink inside keyFace, or the caption would slide against its key.
double sinkOf(KeyState state) { return state == KeyState::Pressed ? 1 : 0; }

// A tray with an arrow into it (save) or out of it (load).
void trayIcon(cairo_t* cr, double cx, double cy, bool intoTray)
{
    setColor(cr, kBarText);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, cx - 3.5, cy + 1);
    cairo_line_to(cr, cx - 3.5, cy + 3.5);
    cairo_line_to(cr, cx + 3.5, cy + 3.5);
    cairo_line_to(cr, cx + 3.5, cy + 1);
    cairo_stroke(cr);
    // Tip and tail swap ends with the direction, and head puts the barbs on the tail's side of the
    // tip: above it when pointing down, below it when pointing up.
    const double tip = intoTray ? cy + 2 : cy - 4.5;
    const double tail = intoTray ? cy - 4.5 : cy + 2;
    const double head = intoTray ? -2.5 : 2.5;
    cairo_move_to(cr, cx, tail);
    cairo_line_to(cr, cx, tip);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 2.5, tip + head);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx + 2.5, tip + head);
    cairo_stroke(cr);
}

// Direction is 1 for right and -1 for left; it mirrors only the x offsets.
void triangle(cairo_t* cr, double cx, double cy, double direction)
{
    cairo_move_to(cr, cx + 2.5 * direction, cy);
    cairo_line_to(cr, cx - 2 * direction, cy - 3.5);
    cairo_line_to(cr, cx - 2 * direction, cy + 3.5);
    cairo_close_path(cr);
    setColor(cr, kBarText);
    cairo_fill(cr);
}

}  // namespace

FrameDrawer lampButton(const std::string& caption, const Rgb& glow, int width, int height)
{
    return [caption, glow, width, height](cairo_t* cr, int frame, int) {
        const bool on = frame == 1;
        plate(cr, 0.5, 0.5, width - 1, height - 1, 3, kBakelite);
        const TextStyle style{8, on ? kCream : kCreamDim, true, true};
        // Narrow buttons carry the lamp above the caption, wide ones beside it.
        const bool lampAbove = width < 2 * height;
        // The radius stays at 2.8 until the height drops below 12.6, then shrinks with it so the
        // lamp keeps clear of the edges.
        const double lampRadius = std::min(height / 2.0 - 3.5, 2.8);
        if (lampAbove) {
            lamp(cr, width / 2.0, 6.5, lampRadius, glow, on);
            engravedText(cr, caption, width / 2.0, height - 7, width - 4, style);
        } else {
            lamp(cr, height / 2.0 + 1, height / 2.0, lampRadius, glow, on);
            // The lamp takes a square as wide as the button is high, and the caption is centred in
            // the rest: at 48 by 13 its centre is x = 30.5 and its limit 32 pixels.
            engravedText(cr, caption, (width + height) / 2.0, height / 2.0, width - height - 3,
                         style);
        }
    };
}

FrameDrawer barKey(const std::string& caption, int width, int height)
{
    return [caption, width, height](cairo_t* cr, int frame, int) {
        const KeyState state = keyState(frame);
        keyFace(cr, 0, width, height, state, kIvory);
        const TextStyle style{8, kBarText, false, true};
        centredText(cr, caption, width / 2.0, height / 2.0 - 0.5 + sinkOf(state), width - 4, style);
    };
}

FrameDrawer barIconKey(KeyIcon icon, int width, int height)
{
    return [icon, width, height](cairo_t* cr, int frame, int) {
        const KeyState state = keyState(frame);
        keyFace(cr, 0, width, height, state, kIvory);
        trayIcon(cr, width / 2.0, height / 2.0 - 0.5 + sinkOf(state), icon == KeyIcon::Save);
    };
}

FrameDrawer barToggleKey(const std::string& caption, const Rgb& lit, int width, int height)
{
    return [caption, lit, width, height](cairo_t* cr, int frame, int) {
        // Being on borrows the pressed look, so a lit key stays sunk; there is no separate frame
        // for the moment of the click.
        const bool on = frame == 2;
        const KeyState state = on           ? KeyState::Pressed
                               : frame == 1 ? KeyState::Hover
                                            : KeyState::Normal;
        keyFace(cr, 0, width, height, state, on ? mix(kIvory, lit, 0.7) : kIvory);
        const TextStyle style{7.5, kBarText, on, true};
        centredText(cr, caption, width / 2.0, height / 2.0 - 0.5 + sinkOf(state), width - 3, style);
    };
}

FrameDrawer barRocker(int width, int height)
{
    return [width, height](cairo_t* cr, int frame, int) {
        const double half = width / 2.0;
        // Each half reads the frame for itself, so at most one half leaves the normal state in any
        // frame.
        const KeyState left = frame == 3   ? KeyState::Pressed
                              : frame == 1 ? KeyState::Hover
                                           : KeyState::Normal;
        const KeyState right = frame == 4   ? KeyState::Pressed
                               : frame == 2 ? KeyState::Hover
                                            : KeyState::Normal;
        // Both keys are half a pixel wider than their half so their bases meet: at width 31 the
        // left base ends at 15.5, exactly where the right one begins.
        keyFace(cr, 0, half + 0.5, height, left, kIvory);
        keyFace(cr, half - 0.5, half + 0.5, height, right, kIvory);
        triangle(cr, half / 2, height / 2.0 - 0.5 + sinkOf(left), -1);
        triangle(cr, half * 1.5, height / 2.0 - 0.5 + sinkOf(right), 1);
    };
}

}  // namespace Korventon
