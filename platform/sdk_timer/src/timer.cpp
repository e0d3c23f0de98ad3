/*
 * Implements the SDK timer on top of the toolkit's timer. Each toolkit tick notifies a
 * TimerTarget, which calls the callback through its RunLoopTimer. The target is a separate
 * reference-counted object, so its link back is cleared when the timer is destroyed.
 */
#include "base/source/timer.h"

#include "vstgui/cvstguitimer.h"

namespace Steinberg {
namespace {

class RunLoopTimer;

// What the toolkit's timer notifies; it forwards to the SDK timer.
class TimerTarget : public VSTGUI::CBaseObject
{
public:
    explicit TimerTarget(RunLoopTimer* timer) : owner(timer) {}
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender,
                                  VSTGUI::IdStringPtr message) override;
    RunLoopTimer* owner;
};

class RunLoopTimer : public Timer
{
public:
    RunLoopTimer(ITimerCallback* timerCallback, uint32 interval)
        : callback(timerCallback), target(new TimerTarget(this)),
          timer(new VSTGUI::CVSTGUITimer(target, static_cast<int32_t>(interval), true))
    {}
    ~RunLoopTimer() override
    {
        timer->stop();
        timer->forget();
        // Someone may still hold the target: with owner cleared, a late notification does nothing.
        target->owner = nullptr;
        target->forget();
    }
    void stop() override { timer->stop(); }
    void fire() { callback->onTimer(this); }

private:
    ITimerCallback* callback;
    // Declared before timer, because members are initialised in this order and timer's constructor
    // takes target.
    TimerTarget* target;
    VSTGUI::CVSTGUITimer* timer;
};

VSTGUI::CMessageResult TimerTarget::notify(VSTGUI::CBaseObject*, VSTGUI::IdStringPtr message)
{
    if (message != VSTGUI::CVSTGUITimer::kMsgTimer || !owner) return VSTGUI::kMessageUnknown;
    // The callback may release the timer: keep it until the call is over.
    IPtr<RunLoopTimer> alive(owner);
    owner->fire();
    // Releasing alive may destroy the timer and this target, so no member is used after the call.
    return VSTGUI::kMessageNotified;
}

}  // namespace

Timer* Timer::create(ITimerCallback* callback, uint32 intervalMilliseconds)
{
    if (!callback || intervalMilliseconds == 0) return nullptr;
    return new RunLoopTimer(callback, intervalMilliseconds);
}

}  // namespace Steinberg
