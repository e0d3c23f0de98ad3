#pragma once

// The records of the editor opcodes: the window rectangle and a key event.
#include "vst2/vst_types.h"

struct ERect {
    VstInt16 top;
    VstInt16 left;
    VstInt16 bottom;
    VstInt16 right;
};

// effEditKeyDown and effEditKeyUp carry the character in index, the
// virtual key in value and the modifier bits in opt.
struct VstKeyCode {
    VstInt32 character;
    unsigned char virt;
    unsigned char modifier;
};

enum VstVirtualKey : unsigned char {
    VKEY_SPACE = 7,
};

static_assert(sizeof(ERect) == 8, "ERect must keep the interface's size");
static_assert(sizeof(VstKeyCode) == 8, "VstKeyCode must keep the interface's size");
