#pragma once

// The base of an effect's editor: the dispatcher of the effect forwards the
// host's editor opcodes to these operations.
#include "vst2/editor_records.h"
#include "vst2/vst_types.h"

class AudioEffect;

class AEffEditor
{
public:
    explicit AEffEditor(AudioEffect* owner = nullptr) : effect(owner) {}
    virtual ~AEffEditor() = default;
    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;

    virtual AudioEffect* getEffect() { return effect; }
    // Hands out the editor's rectangle (the editor keeps the record).
    virtual bool getRect(ERect** rect);
    // parent is the host's window (an X11 window id on Linux).
    virtual bool open(void* parent);
    virtual void close() { systemWindow = nullptr; }
    virtual bool isOpen() { return systemWindow != nullptr; }
    virtual void idle() {}

    virtual bool onKeyDown(VstKeyCode& keyCode) { return false; }
    virtual bool onKeyUp(VstKeyCode& keyCode) { return false; }
    virtual bool onWheel(float distance) { return false; }
    // 0 circular, 1 relative circular, 2 linear.
    virtual bool setKnobMode(VstInt32 mode) { return false; }

protected:
    AudioEffect* effect;
    void* systemWindow = nullptr;
};
