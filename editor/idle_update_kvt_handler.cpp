#include "idle_update_kvt_handler.h"

#include "base/source/updatehandler.h"
#include "vstgui/cview.h"

namespace Steinberg {

namespace {

constexpr uint32 kUpdateInterval = 33;  // ms
// The SDK releases the handler with its other singletons and clears this.
FObject* gHandler = nullptr;

}  // namespace

IdleUpdate_KVT_Handler::IdleUpdate_KVT_Handler() = default;

IdleUpdate_KVT_Handler::~IdleUpdate_KVT_Handler() = default;

IdleUpdate_KVT_Handler* IdleUpdate_KVT_Handler::instance(bool)
{
    // Made once, even when two editors are constructed on two threads at once.
    static const bool made = [] {
        if (Singleton::isTerminated()) return false;
        auto* handler = new IdleUpdate_KVT_Handler;
        // The SDK's update handler is not made here: once it exists, every parameter
        // change the host or MIDI makes on its audio thread would take its lock. The
        // deferred updates of whatever part of the process made it are delivered below.
        handler->timer = owned(Timer::create(handler, kUpdateInterval));
        // Dirty views are redrawn by the editor's own idle pass.
        VSTGUI::CView::kDirtyCallAlwaysOnMainThread = false;
        gHandler = handler;
        Singleton::lockRegister();
        Singleton::registerInstance(&gHandler);
        Singleton::unlockRegister();
        return true;
    }();
    (void)made;
    return static_cast<IdleUpdate_KVT_Handler*>(gHandler);
}

void IdleUpdate_KVT_Handler::onTimer(Timer*)
{
    if (UpdateHandler* updates = UpdateHandler::instance(false)) updates->triggerDeferedUpdates();
}

}  // namespace Steinberg
