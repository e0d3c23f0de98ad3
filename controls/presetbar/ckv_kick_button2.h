#pragma once
// A spare control: no editor creates it, and the shipped plug-in does not link it.
// The kick button on a two-frame strip, whose hover frame can also be lit by the program.

#include "presetbar/ckv_kick_button.h"

class CKVKickButton2 : public CKVKickButton
{
public:
    using CKVKickButton::CKVKickButton;
    ~CKVKickButton2() override;

    void draw(VSTGUI::CDrawContext* context) override;
    void flash(bool on);
};
