/*
 * Turns a keysym and an event's modifier mask into a VstKeyCode, through a table of special keys
 * and a separate range test for printable ASCII, so that a key can get both codes, one or neither.
 */
#include "x11_keys.h"

namespace VSTGUI {
namespace {

struct KeyName {
    uint32_t keysym;
    uint8_t virt;
};

// X keysyms of the keys that carry a virtual key code.
constexpr KeyName kVirtualKeys[] = {
    {0xff08, VKEY_BACK},   {0xff09, VKEY_TAB},      {0xff0d, VKEY_RETURN}, {0xff13, VKEY_PAUSE},
    {0xff1b, VKEY_ESCAPE}, {0x0020, VKEY_SPACE},    {0xff57, VKEY_END},    {0xff50, VKEY_HOME},
    {0xff51, VKEY_LEFT},   {0xff52, VKEY_UP},       {0xff53, VKEY_RIGHT},  {0xff54, VKEY_DOWN},
    {0xff55, VKEY_PAGEUP}, {0xff56, VKEY_PAGEDOWN}, {0xff8d, VKEY_ENTER},  {0xff63, VKEY_INSERT},
    {0xffff, VKEY_DELETE},
};

}  // namespace

VstKeyCode keyCodeOf(uint32_t keysym, uint16_t state)
{
    VstKeyCode key;
    if (state & XCB_MOD_MASK_SHIFT) key.modifier |= MODIFIER_SHIFT;
    if (state & XCB_MOD_MASK_CONTROL) key.modifier |= MODIFIER_CONTROL;
    if (state & XCB_MOD_MASK_1) key.modifier |= MODIFIER_ALTERNATE;
    for (const KeyName& name : kVirtualKeys) {
        if (name.keysym == keysym) key.virt = name.virt;
    }
    // Space, 0x20, is in the table and in this range, so it carries VKEY_SPACE and character 32.
    if (keysym >= 0x20 && keysym < 0x7f) key.character = static_cast<int32_t>(keysym);
    return key;
}

}  // namespace VSTGUI
