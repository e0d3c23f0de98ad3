/*
 * Paints an optional underlay at the opacity the view would have without its own alpha, then the
 * strip frame chosen by the value at the full combined alpha.
 */
#include "displays/led_movie_bitmap.h"

#include <algorithm>

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"

using namespace VSTGUI;

LEDMovieBitmap::~LEDMovieBitmap() = default;

int32_t LEDMovieBitmap::frameOf(float normalized, int32_t frameCount)
{
    const float scaled = static_cast<float>(frameCount - 1) * normalized;
    // Adding 0.5 before the cut rounds to the nearest frame: 11 frames at 0.26 give 2.6, then 3.1,
    // so frame 3.
    const int32_t frame = static_cast<int32_t>(static_cast<double>(scaled) + 0.5);
    // The inner max keeps the upper bound from falling below 0 when there are no frames, as clamp
    // requires.
    return std::clamp(frame, 0, std::max(frameCount - 1, 0));
}

void LEDMovieBitmap::draw(CDrawContext* context)
{
    const int32_t frame = frameOf(getValueNormalized(), getNumSubPixmaps());
    if (underlay) {
        // The container has already applied this view's alpha; the underlay must not fade with it.
        const float drawingAlpha = context->getGlobalAlpha();
        const float ownAlpha = getAlphaValue();
        // With a combined alpha of 0.4 and an own alpha of 0.5, the underlay is drawn at 0.8. The
        // test avoids dividing by zero.
        if (ownAlpha > 0.f) context->setGlobalAlpha(drawingAlpha / ownAlpha);
        underlay->draw(context, size, underlayOffset);
        context->setGlobalAlpha(drawingAlpha);
    }
    if (CBitmap* strip = getDrawBackground())
        strip->draw(context, size, CPoint(offset.x, offset.y + frame * heightOfOneImage));
    setDirty(false);
}
