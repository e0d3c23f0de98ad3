#pragma once
// A periodic timer that notifies its target from the toolkit's run loop.

#include "vstgui/cbaseobject.h"

namespace VSTGUI {

class CVSTGUITimer : public CBaseObject
{
public:
    static IdStringPtr kMsgTimer;

    // The target (not owned) receives notify(timer, kMsgTimer) every fireTime milliseconds.
    CVSTGUITimer(CBaseObject* timerObject, int32_t fireTime = 100, bool doStart = false);
    ~CVSTGUITimer() override;
    CVSTGUITimer(const CVSTGUITimer&) = delete;
    CVSTGUITimer& operator=(const CVSTGUITimer&) = delete;

    virtual bool start();
    virtual bool stop();
    bool setFireTime(int32_t newFireTime);
    int32_t getFireTime() const { return fireTime_; }
    bool isRunning() const { return running_; }

    // Called by the run loop.
    void fireIfDue(uint64_t now);

    CLASS_METHODS_NOCOPY(CVSTGUITimer, CBaseObject)

private:
    CBaseObject* target_;
    int32_t fireTime_;
    uint64_t due_ = 0;
    bool running_ = false;
};

}  // namespace VSTGUI
