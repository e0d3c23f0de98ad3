#include "vstgui/cvstguitimer.h"

#include "vstgui/runloop.h"

namespace VSTGUI {

IdStringPtr CVSTGUITimer::kMsgTimer = "timer fired";

CVSTGUITimer::CVSTGUITimer(CBaseObject* timerObject, int32_t fireTime, bool doStart)
    : target_(timerObject), fireTime_(fireTime)
{
    if (doStart) start();
}

CVSTGUITimer::~CVSTGUITimer() { stop(); }

bool CVSTGUITimer::start()
{
    if (running_) return false;
    running_ = true;
    due_ = RunLoop::getTicks() + static_cast<uint64_t>(fireTime_);
    RunLoop::addTimer(this);
    return true;
}

bool CVSTGUITimer::stop()
{
    if (!running_) return false;
    running_ = false;
    RunLoop::removeTimer(this);
    return true;
}

bool CVSTGUITimer::setFireTime(int32_t newFireTime)
{
    if (newFireTime == fireTime_) return false;
    fireTime_ = newFireTime;
    if (running_) {
        stop();
        start();
    }
    return true;
}

void CVSTGUITimer::fireIfDue(uint64_t now)
{
    if (!running_ || now < due_) return;
    // The next firing stays on the grid of whole periods from the start, so a host whose idle
    // comes a little more often than the period still sees the period's rate; a late pass, even
    // a stall of many periods, fires once and skips what it missed.
    if (fireTime_ > 0) {
        const auto period = static_cast<uint64_t>(fireTime_);
        due_ += ((now - due_) / period + 1) * period;
    } else {
        due_ = now;
    }
    if (target_) target_->notify(this, kMsgTimer);
}

}  // namespace VSTGUI
