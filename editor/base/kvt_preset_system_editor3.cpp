/*
 * Manages the editor frame's life, its size limits and the edit gestures of its controls.
 * checkSizeConstraint fits a size between minimumSize and maximumSize, for the host as well as for
 * requestResize and setEditorSizeConstrains. The begin and end of a control's edit are noted in
 * gestures by tag and forwarded to the controller, so that close can end those still open before
 * the controls go away.
 */
#include "kvt_preset_system_editor3.h"

#include "idle_update_kvt_handler.h"
#include "kvt_preset_system_controller3.h"

#include "vstgui/cframe.h"

#include <algorithm>

namespace Steinberg {
namespace Vst {

namespace {

constexpr int32 kIdleRateMs = 300;
constexpr int32 kBaseWidth = 312;
constexpr int32 kBaseHeight = 487;
constexpr VSTGUI::CCoord kPlainFrameWidth = 375;
constexpr VSTGUI::CCoord kPlainFrameHeight = 448;

// The lower bound is applied last and wins if the bounds cross; fractions of a bound are cut off.
int32 clamp(int32 value, VSTGUI::CCoord low, VSTGUI::CCoord high)
{
    return std::max(static_cast<int32>(low), std::min(static_cast<int32>(high), value));
}

}  // namespace

KVTPresetSystemEditor3::KVTPresetSystemEditor3(EditController* owner) : VSTGUIEditor(owner)
{
    init();
}

KVTPresetSystemEditor3::~KVTPresetSystemEditor3() = default;

void KVTPresetSystemEditor3::init()
{
    setIdleRate(kIdleRateMs);
    IdleUpdate_KVT_Handler::instance();
    setRect(ViewRect(0, 0, kBaseWidth, kBaseHeight));
    minimumSize = VSTGUI::CPoint(kBaseWidth, kBaseHeight);
    // Equal limits hold the size at 312 x 487 until setEditorSizeConstrains sets others.
    maximumSize = minimumSize;
}

KVTPresetSystemController3* KVTPresetSystemEditor3::presetController() const
{
    return dynamic_cast<KVTPresetSystemController3*>(getController());
}

tresult PLUGIN_API KVTPresetSystemEditor3::onSize(ViewRect* newSize)
{
    if (!newSize) return kInvalidArgument;
    if (frame) frame->setSize(newSize->getWidth(), newSize->getHeight());
    setRect(*newSize);
    return kResultOk;
}

tresult PLUGIN_API KVTPresetSystemEditor3::canResize() { return kResultTrue; }

tresult PLUGIN_API KVTPresetSystemEditor3::checkSizeConstraint(ViewRect* size)
{
    if (!size) return kInvalidArgument;
    // The top left corner stays and the far edges move: with the initial limits, 400 x 300 becomes
    // 312 x 487.
    size->right = size->left + clamp(size->getWidth(), minimumSize.x, maximumSize.x);
    size->bottom = size->top + clamp(size->getHeight(), minimumSize.y, maximumSize.y);
    return kResultOk;
}

bool PLUGIN_API KVTPresetSystemEditor3::open(void* parent, const VSTGUI::PlatformType& type)
{
    // A second open would overwrite the only pointer kept here to the first frame.
    if (frame) return false;
    frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, kPlainFrameWidth, kPlainFrameHeight), this);
    frame->setBackgroundColor(VSTGUI::kRedCColor);
    return frame->open(parent, type);
}

void PLUGIN_API KVTPresetSystemEditor3::close()
{
    // Gestures are ended while their controls still exist, and bar drops its pointers before
    // removeAll takes the controls away.
    endOpenGestures();
    closePresetBar();
    if (!frame) return;
    // close() gives up the creator's reference; a frame someone else still holds is
    // only emptied and left to them.
    VSTGUI::CFrame* closing = frame;
    // Cleared before the teardown, so that editor code called back from it finds no frame.
    frame = nullptr;
    closing->removeAll();
    if (closing->getNbReference() == 1)
        closing->close();
    else
        closing->forget();
}

void KVTPresetSystemEditor3::beginEdit(int32_t) {}

void KVTPresetSystemEditor3::endEdit(int32_t) {}

tresult PLUGIN_API KVTPresetSystemEditor3::findParameter(int32, int32, ParamID&)
{
    return kResultFalse;
}

void KVTPresetSystemEditor3::controlBeginEdit(VSTGUI::CControl* control)
{
    if (!control || !getController()) return;
    gestures.begin(control->getTag());
    getController()->beginEdit(static_cast<ParamID>(control->getTag()));
}

void KVTPresetSystemEditor3::controlEndEdit(VSTGUI::CControl* control)
{
    // The controller hears of an end only when gestures.end answers true for the tag.
    if (control && getController() && gestures.end(control->getTag()))
        getController()->endEdit(static_cast<ParamID>(control->getTag()));
}

void KVTPresetSystemEditor3::endOpenGestures()
{
    EditController* c = getController();
    // The tags are taken even without a controller; then nobody is told.
    for (int32 tag : gestures.takeAll()) {
        if (c) c->endEdit(static_cast<ParamID>(tag));
    }
}

void KVTPresetSystemEditor3::controlTagWillChange(VSTGUI::CControl*) {}

void KVTPresetSystemEditor3::controlTagDidChange(VSTGUI::CControl*) {}

void KVTPresetSystemEditor3::initPresetBar() { bar = PresetBarControls(); }

void KVTPresetSystemEditor3::closePresetBar() { bar = PresetBarControls(); }

void KVTPresetSystemEditor3::setEditorSizeConstrains(const VSTGUI::CPoint& min,
                                                     const VSTGUI::CPoint& max)
{
    // Limits that cross in either direction are refused whole, before anything is changed.
    if (min.x > max.x || min.y > max.y) return;
    minimumSize = min;
    maximumSize = max;
    if (!frame) return;
    ViewRect size(0, 0, static_cast<int32>(frame->getWidth()),
                  static_cast<int32>(frame->getHeight()));
    // A frame already open is fitted to the new limits at once.
    checkSizeConstraint(&size);
    frame->setSize(size.getWidth(), size.getHeight());
}

void KVTPresetSystemEditor3::getEditorSizeConstrains(VSTGUI::CPoint& min, VSTGUI::CPoint& max) const
{
    min = minimumSize;
    max = maximumSize;
}

bool KVTPresetSystemEditor3::requestResize(const VSTGUI::CPoint& size)
{
    if (!plugFrame) return false;
    ViewRect wanted(0, 0, static_cast<int32>(size.x), static_cast<int32>(size.y));
    // Fitted first, so that the host is asked only for a size within the limits.
    checkSizeConstraint(&wanted);
    return plugFrame->resizeView(this, &wanted) == kResultOk;
}

void KVTPresetSystemEditor3::setChanelParam(double value)
{
    if (bar.channelDisplay) bar.channelDisplay->setValue(static_cast<float>(value));
}

tresult PLUGIN_API KVTPresetSystemEditor3::queryInterface(const TUID iid, void** obj)
{
    // IParameterFinder is a base added by this class, so it is answered here before VSTGUIEditor
    // is asked.
    QUERY_INTERFACE(iid, obj, IParameterFinder::iid, IParameterFinder)
    return VSTGUIEditor::queryInterface(iid, obj);
}

}  // namespace Vst
}  // namespace Steinberg
