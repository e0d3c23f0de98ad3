// The SDK timer on the toolkit's run loop, and the handler that delivers
// the SDK's deferred updates every 33 ms while an editor exists.
#include "idle_update_kvt_handler.h"

#include "base/source/updatehandler.h"
#include "test_support.h"
#include "vstgui/cview.h"
#include "vstgui/runloop.h"

#include <gtest/gtest.h>

using namespace Steinberg;

namespace {

struct CountingCallback : ITimerCallback {
    int fired = 0;
    Timer* releaseOnFire = nullptr;
    void onTimer(Timer*) override
    {
        ++fired;
        if (releaseOnFire) {
            releaseOnFire->release();
            releaseOnFire = nullptr;
        }
    }
};

// An object whose changes reach a dependent only when updates are delivered.
struct Watcher : FObject {
    int changes = 0;
    void PLUGIN_API update(FUnknown*, int32 message) override
    {
        if (message == kChanged) ++changes;
    }
};

void advanceAndRun(Korventon::ManualClock& clock, uint64_t ms)
{
    clock.advance(ms);
    VSTGUI::RunLoop::process();
}

}  // namespace

TEST(SdkTimer, FiresAtItsIntervalUntilStoppedOrReleased)
{
    Korventon::ManualClock clock;
    CountingCallback callback;
    EXPECT_EQ(Timer::create(nullptr, 10), nullptr);
    EXPECT_EQ(Timer::create(&callback, 0), nullptr);

    const int timersBefore = VSTGUI::RunLoop::getNumTimers();
    Timer* timer = Timer::create(&callback, 10);
    ASSERT_NE(timer, nullptr);
    advanceAndRun(clock, 9);
    EXPECT_EQ(callback.fired, 0);
    advanceAndRun(clock, 1);
    EXPECT_EQ(callback.fired, 1);
    advanceAndRun(clock, 10);
    EXPECT_EQ(callback.fired, 2);
    timer->stop();
    advanceAndRun(clock, 50);
    EXPECT_EQ(callback.fired, 2);
    timer->release();
    EXPECT_EQ(VSTGUI::RunLoop::getNumTimers(), timersBefore);
}

TEST(SdkTimer, ACallbackMayReleaseItsOwnTimer)
{
    Korventon::ManualClock clock;
    CountingCallback callback;
    const int timersBefore = VSTGUI::RunLoop::getNumTimers();
    callback.releaseOnFire = Timer::create(&callback, 5);
    advanceAndRun(clock, 5);
    advanceAndRun(clock, 5);
    EXPECT_EQ(callback.fired, 1);
    EXPECT_EQ(VSTGUI::RunLoop::getNumTimers(), timersBefore);
}

TEST(IdleUpdates, OneHandlerDeliversDeferredUpdatesEvery33Milliseconds)
{
    Korventon::ManualClock clock;
    VSTGUI::CView::kDirtyCallAlwaysOnMainThread = true;
    IdleUpdate_KVT_Handler* handler = IdleUpdate_KVT_Handler::instance(false);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(IdleUpdate_KVT_Handler::instance(true), handler);
    EXPECT_FALSE(VSTGUI::CView::kDirtyCallAlwaysOnMainThread);
    EXPECT_STREQ(handler->isA(), "IdleUpdate_KVT_Handler");
    EXPECT_TRUE(handler->isTypeOf("IdleUpdate_KVT_Handler"));
    EXPECT_TRUE(handler->isTypeOf("FObject", true));
    EXPECT_FALSE(handler->isTypeOf("FObject", false));

    // Parameter changes stay free of the SDK update handler's lock.
    EXPECT_EQ(FObject::getUpdateHandler(), nullptr);

    // Once some part of the process has made one, its deferred updates flow. First the
    // handler's first firing, late by whole periods, so that the next one is 33 ms away.
    UpdateHandler::instance();
    advanceAndRun(clock, 30 * 33);
    Watcher subject, dependent;
    subject.addDependent(&dependent);
    subject.deferUpdate();
    advanceAndRun(clock, 32);
    EXPECT_EQ(dependent.changes, 0);
    advanceAndRun(clock, 1);
    EXPECT_EQ(dependent.changes, 1);
    advanceAndRun(clock, 33);
    EXPECT_EQ(dependent.changes, 1);  // nothing new was deferred
    subject.removeDependent(&dependent);
}
