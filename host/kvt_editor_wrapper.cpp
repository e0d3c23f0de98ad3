/*
 * The host's VST 2 editor calls are carried out here on a single VST 3 view, which is made on
 * demand by whichever of getRect() and open() comes first. Closing releases the view but keeps the
 * cached size, so an editor opened again reports the size it last had. If the view cannot live in
 * this platform's windows, the controller is given up as well, and a null controller then stops
 * createView() from trying again. Size requests travel the other way, from the view through
 * resizeView() to the host.
 */
#include "kvt_editor_wrapper.h"

#include "vst2/audio_effect_x.h"

#include "pluginterfaces/base/funknown.h"
#include "vstgui/runloop.h"

#include <algorithm>

namespace Korventon {

using namespace Steinberg;

int32_t gPluginHasEditor = -1;

namespace {

// The editor view lives in a host window of this platform.
const FIDString kPlatformType = kPlatformTypeX11EmbedWindowID;

// The record's fields are 16 bits wide; a larger size is cut to what fits.
VstInt16 toRectField(int32 v)
{
    // Without the limit the cast would wrap: 40000 would become -25536 instead of 32767.
    return static_cast<VstInt16>(std::clamp<int32>(v, INT16_MIN, INT16_MAX));
}

}  // namespace

KVTEditorWrapper::KVTEditorWrapper(AudioEffect* owner, Vst::IEditController* editController)
    : AEffEditor(owner), controller(editController)
{
    // This reference is given back once, by the destructor or by createView() when it gives up;
    // the latter nulls the pointer so that the destructor does not release again.
    if (controller) controller->addRef();
}

KVTEditorWrapper::~KVTEditorWrapper()
{
    if (view) close();
    if (controller) controller->release();
}

void KVTEditorWrapper::createView()
{
    // getRect() and open() both call this, so a second call must keep the existing view.
    if (view || !controller) return;
    view = controller->createView(Vst::ViewType::kEditor);
    if (!view) return;
    view->setFrame(this);
    // Only the first view is measured; later ones keep the cached size, including any change made
    // through resizeView().
    if (!(cachedWidth > 0 && cachedHeight > 0)) {
        ViewRect size;
        if (view->getSize(&size) == kResultOk) {
            cachedWidth = size.getWidth();
            cachedHeight = size.getHeight();
        }
    }
    // A view that cannot live in this platform's windows is no editor here:
    // every later request answers no.
    if (view->isPlatformTypeSupported(kPlatformType) != kResultTrue) {
        view->setFrame(nullptr);
        view->release();
        view = nullptr;
        controller->release();
        controller = nullptr;
    }
}

bool KVTEditorWrapper::getRect(ERect** out)
{
    // A host may ask for the size before it opens the editor, so the view may have to be made
    // here.
    createView();
    if (!out) return false;
    *out = nullptr;
    ViewRect size;
    if (!view || view->getSize(&size) != kResultOk) return false;
    // ERect lists top, left, bottom, right, so the height comes before the width.
    if (cachedWidth > 0 && cachedHeight > 0)
        rect = ERect{0, 0, toRectField(cachedHeight), toRectField(cachedWidth)};
    else
        rect = ERect{toRectField(size.top), toRectField(size.left), toRectField(size.bottom),
                     toRectField(size.right)};
    // An empty size is refused with *out still null. On success the host gets a pointer to the
    // member, which outlives this call.
    if (rect.bottom - rect.top <= 0 || rect.right - rect.left <= 0) return false;
    *out = &rect;
    return true;
}

bool KVTEditorWrapper::open(void* parent)
{
    parentWindow = parent;
    systemWindow = parent;
    createView();
    return view && view->attached(parent, kPlatformType) == kResultOk;
}

void KVTEditorWrapper::close()
{
    parentWindow = nullptr;
    closeView();
    systemWindow = nullptr;
}

void KVTEditorWrapper::closeView()
{
    if (!view) return;
    // The frame is taken back before the view goes, since addRef() here counts nothing and could
    // not keep this object alive for it.
    view->setFrame(nullptr);
    view->removed();
    view->release();
    view = nullptr;
}

void KVTEditorWrapper::idle() { VSTGUI::RunLoop::process(); }

bool KVTEditorWrapper::passKey(const VstKeyCode& key, bool down)
{
    if (!view) return false;
    // Only the virtual key says which character the view gets: the space
    // key becomes a space, the keys from 128 up their code less 80.
    char16 character = 0;
    // Code 128, for example, becomes 48, the character '0'. Any other key goes through with
    // character 0 and is told apart by its code alone.
    if (key.virt == VKEY_SPACE)
        character = ' ';
    else if (key.virt >= 128)
        character = static_cast<char16>(key.virt - 80);
    const int16 code = key.virt, modifiers = key.modifier;
    const tresult handled = down ? view->onKeyDown(character, code, modifiers)
                                 : view->onKeyUp(character, code, modifiers);
    return handled == kResultTrue;
}

bool KVTEditorWrapper::onKeyDown(VstKeyCode& key) { return passKey(key, true); }

bool KVTEditorWrapper::onKeyUp(VstKeyCode& key) { return passKey(key, false); }

bool KVTEditorWrapper::onWheel(float distance)
{
    return view && view->onWheel(distance) == kResultTrue;
}

bool KVTEditorWrapper::setKnobMode(VstInt32 mode)
{
    // The host's circular, relative circular and linear modes carry the
    // controller's numbers.
    if (!controller || mode < Vst::kCircularMode || mode > Vst::kLinearMode) return false;
    // FUnknownPtr asks the controller for the interface and releases it on return; a controller
    // without it makes the answer false.
    FUnknownPtr<Vst::IEditController2> modes(controller);
    return modes && modes->setKnobMode(mode) == kResultTrue;
}

tresult PLUGIN_API KVTEditorWrapper::resizeView(IPlugView*, ViewRect* newSize)
{
    if (!view || !newSize) return kResultFalse;
    const int32 width = newSize->getWidth(), height = newSize->getHeight();
    // A view that repeats its current size causes no further resizing of the host's window.
    if (width == cachedWidth && height == cachedHeight) return kResultOk;
    if (auto* host = dynamic_cast<AudioEffectX*>(effect)) host->sizeWindow(width, height);
    // From here on getRect() reports this size, also for views made later.
    cachedWidth = width;
    cachedHeight = height;
    return kResultFalse;
}

tresult PLUGIN_API KVTEditorWrapper::queryInterface(const TUID interfaceId, void** obj)
{
    if (!obj) return kInvalidArgument;
    // The cast picks the IPlugFrame part of an object with two bases; a plain this could point
    // elsewhere.
    if (FUnknownPrivate::iidEqual(interfaceId, FUnknown::iid) ||
        FUnknownPrivate::iidEqual(interfaceId, IPlugFrame::iid)) {
        *obj = static_cast<IPlugFrame*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

bool KVTEditorWrapper::hasEditor(Vst::IEditController* controller)
{
    // A setting of 1 says yes without making a view, even when the controller is null.
    if (gPluginHasEditor == 1) return true;
    if (gPluginHasEditor == 0 || !controller) return false;
    IPlugView* probe = controller->createView(Vst::ViewType::kEditor);
    if (!probe) return false;
    const bool usable = probe->isPlatformTypeSupported(kPlatformType) == kResultTrue;
    probe->release();
    return usable;
}

}  // namespace Korventon
