/*
 * Draws frame 1 while hovered and frame 0 otherwise, and lets a caller set that hover flag
 * directly.
 */
#include "presetbar/ckv_kick_button2.h"

#include "strips/strip_frame.h"

using namespace VSTGUI;

CKVKickButton2::~CKVKickButton2() = default;

void CKVKickButton2::draw(CDrawContext* context)
{
    Korventon::drawStripFrame(*this, context, offset, hovered ? 1 : 0, heightOfOneImage);
    setDirty(false);
}

void CKVKickButton2::flash(bool on)
{
    pressed = false;
    hovered = on;
    setDirty(true);
}
