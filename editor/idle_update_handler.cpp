#include "idle_update_handler.h"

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
    if (!gHandler && !Singleton::isTerminated()) {
        auto* handler = new IdleUpdate_KVT_Handler;
        UpdateHandler::instance();
        handler->timer = owned(Timer::create(handler, kUpdateInterval));
        // Dirty views are redrawn by the editor's own idle pass.
        VSTGUI::CView::kDirtyCallAlwaysOnMainThread = false;
        gHandler = handler;
        Singleton::lockRegister();
        Singleton::registerInstance(&gHandler);
        Singleton::unlockRegister();
    }
    return static_cast<IdleUpdate_KVT_Handler*>(gHandler);
}

void IdleUpdate_KVT_Handler::onTimer(Timer*)
{
    UpdateHandler::instance()->triggerDeferedUpdates();
}

}  // namespace Steinberg
