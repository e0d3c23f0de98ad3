#pragma once

// Keeps the SDK's deferred updates flowing while an editor exists: every
// 33 ms on the UI thread the SDK's update handler, when some part of the
// process has made one, delivers what objects have deferred.

#include "base/source/fobject.h"
#include "base/source/timer.h"

namespace Steinberg {

class IdleUpdate_KVT_Handler : public FObject, public ITimerCallback
{
public:
    // The one handler of the process, made on the first call (the flag is
    // not looked at); none once the SDK has released its singletons.
    static IdleUpdate_KVT_Handler* instance(bool create = true);

    void onTimer(Timer* timer) override;

    OBJ_METHODS(IdleUpdate_KVT_Handler, FObject)

protected:
    IdleUpdate_KVT_Handler();
    ~IdleUpdate_KVT_Handler() override;

private:
    IPtr<Timer> timer;
};

}  // namespace Steinberg
