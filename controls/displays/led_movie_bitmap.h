#pragma once
// One LED of the stator ring: a fixed underlay and over it the film-strip frame of the
// value (the balance), drawn at the view's alpha (the brightness).

#include "vstgui/cbuttons.h"

class LEDMovieBitmap : public VSTGUI::CMovieBitmap
{
public:
    using VSTGUI::CMovieBitmap::CMovieBitmap;
    ~LEDMovieBitmap() override;

    void draw(VSTGUI::CDrawContext* context) override;

    // The frame of a normalized value in a strip of frameCount frames; values outside 0..1
    // (a range changed under the value) stay on the strip's first or last frame.
    static int32_t frameOf(float normalized, int32_t frameCount);

    // Not owned: the creator keeps it alive while the LED exists. May be null.
    VSTGUI::CBitmap* underlay = nullptr;
    VSTGUI::CPoint underlayOffset;
};
