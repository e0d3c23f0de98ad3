#pragma once

// The SDK's timer: a callback at a fixed interval on the UI thread, the
// thread that pumps the GUI toolkit's run loop.

#include "base/source/fobject.h"

namespace Steinberg {

class Timer;

class ITimerCallback
{
public:
    virtual ~ITimerCallback() = default;
    virtual void onTimer(Timer* timer) = 0;
};

class Timer : public FObject
{
public:
    // A running timer (one reference, the caller's), or none without a
    // callback or an interval. The callback must outlive the timer.
    static Timer* create(ITimerCallback* callback, uint32 intervalMilliseconds);
    virtual void stop() = 0;

    OBJ_METHODS(Timer, FObject)
};

}  // namespace Steinberg
