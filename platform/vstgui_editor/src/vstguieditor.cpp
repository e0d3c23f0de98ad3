/*
 * Bridges a host's plug-in view calls to a VSTGUI frame and passes edit gestures back to the
 * controller. The constructor creates the timer, attached opens the frame inside an X11 parent
 * window and starts the ticks, and removed stops them and closes the frame. While the view is
 * open, timer ticks reach notify, which gives the frame its idle time.
 */
#include "public.sdk/source/vst/vstguieditor.h"

#include "pluginterfaces/gui/iplugview.h"
#include "vstgui/vstkeycode.h"

#include <cstring>

namespace Steinberg {
namespace Vst {

namespace {

constexpr int32 kDefaultIdleRate = 100;  // ms

// A key of 0x80 or above becomes character 0, so 0xE9 is passed on by its virtual key alone, while
// 'a' keeps 0x61.
VSTGUI::VstKeyCode toolkitKey(char16 key, int16 keyCode, int16 modifiers)
{
    VSTGUI::VstKeyCode code;
    // Printable characters arrive as themselves, everything else by its
    // virtual key (the same numbers in both interfaces).
    code.character = key < 0x80 ? static_cast<int32_t>(key) : 0;
    code.virt = static_cast<uint8_t>(keyCode);
    // The view's modifier bits (shift, alternate, command, control) are the
    // toolkit's.
    code.modifier =
        static_cast<uint8_t>(modifiers & (VSTGUI::MODIFIER_SHIFT | VSTGUI::MODIFIER_ALTERNATE |
                                          VSTGUI::MODIFIER_COMMAND | VSTGUI::MODIFIER_CONTROL));
    return code;
}

}  // namespace

VSTGUIEditor::VSTGUIEditor(EditController* owner, ViewRect* size) : EditorView(owner, size)
{
    setIdleRate(kDefaultIdleRate);
}

VSTGUIEditor::~VSTGUIEditor()
{
    if (timer) timer->forget();
}

void VSTGUIEditor::setIdleRate(int32 milliseconds)
{
    // The constructor comes through here first and creates the timer, so attached and removed can
    // use it without a null check; later calls only change its period.
    if (!timer)
        timer = new VSTGUI::CVSTGUITimer(this, milliseconds);
    else
        timer->setFireTime(milliseconds);
}

void VSTGUIEditor::beginEdit(int32_t index)
{
    // The toolkit's index is used as the parameter id without a lookup, so the two numberings must
    // agree.
    if (controller) controller->beginEdit(static_cast<ParamID>(index));
}

void VSTGUIEditor::endEdit(int32_t index)
{
    if (controller) controller->endEdit(static_cast<ParamID>(index));
}

int32_t VSTGUIEditor::getKnobMode() const
{
    return static_cast<int32_t>(EditController::getHostKnobMode());
}

tresult PLUGIN_API VSTGUIEditor::isPlatformTypeSupported(FIDString type)
{
    return type && std::strcmp(type, kPlatformTypeX11EmbedWindowID) == 0 ? kResultTrue
                                                                         : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::attached(void* parent, FIDString type)
{
    if (isPlatformTypeSupported(type) != kResultTrue) return kResultFalse;
    if (!open(parent, VSTGUI::kX11EmbedWindowID) || !frame) return kResultFalse;
    // The frame's size is the view's: the host's window follows it.
    ViewRect size(0, 0, static_cast<int32>(frame->getWidth()),
                  static_cast<int32>(frame->getHeight()));
    setRect(size);
    if (plugFrame) plugFrame->resizeView(this, &size);
    // Ticks start only once the frame is open; the early returns above leave the timer untouched.
    timer->start();
    return EditorView::attached(parent, type);
}

tresult PLUGIN_API VSTGUIEditor::removed()
{
    // Stopping first keeps a tick from idling a frame that close is taking down.
    timer->stop();
    close();
    return EditorView::removed();
}

tresult PLUGIN_API VSTGUIEditor::onSize(ViewRect* newSize)
{
    if (frame && newSize) frame->setSize(newSize->getWidth(), newSize->getHeight());
    return EditorView::onSize(newSize);
}

tresult PLUGIN_API VSTGUIEditor::onKeyDown(char16 key, int16 keyCode, int16 modifiers)
{
    if (!frame) return kResultFalse;
    VSTGUI::VstKeyCode code = toolkitKey(key, keyCode, modifiers);
    return frame->onKeyDown(code) == 1 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::onKeyUp(char16 key, int16 keyCode, int16 modifiers)
{
    if (!frame) return kResultFalse;
    VSTGUI::VstKeyCode code = toolkitKey(key, keyCode, modifiers);
    return frame->onKeyUp(code) == 1 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::onWheel(float distance)
{
    if (!frame) return kResultFalse;
    // The host sends only a distance, so the pointer position and buttons are asked from the
    // frame.
    VSTGUI::CPoint where;
    frame->getCurrentMouseLocation(where);
    return frame->onWheel(where, VSTGUI::kMouseWheelAxisY, distance,
                          frame->getCurrentMouseButtons())
               ? kResultTrue
               : kResultFalse;
}

VSTGUI::CMessageResult VSTGUIEditor::notify(VSTGUI::CBaseObject*, VSTGUI::IdStringPtr message)
{
    // Ids are compared by address, not by text, so a copy of the string would not match.
    if (message != VSTGUI::CVSTGUITimer::kMsgTimer) return VSTGUI::kMessageUnknown;
    if (frame) frame->idle();
    return VSTGUI::kMessageNotified;
}

}  // namespace Vst
}  // namespace Steinberg
