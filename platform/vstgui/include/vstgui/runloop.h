#pragma once
// The UI thread's loop: fires due timers, handles window events and repaints. The plug-in
// pumps it from the host's idle call; tests drive it with a manual clock.

#include <cstdint>

namespace VSTGUI {

class CVSTGUITimer;

class IRunLoopClient
{
public:
    virtual ~IRunLoopClient() = default;
    // Handle pending input, then paint what is invalid.
    virtual void onIdle() = 0;
};

class RunLoop
{
public:
    using Clock = uint64_t (*)();  // milliseconds

    // nullptr restores the system's monotonic clock.
    static void setClock(Clock clock);
    static uint64_t getTicks();

    // One pass: due timers fire once each, then every window handles its events and paints.
    static void process();

    static void addTimer(CVSTGUITimer* timer);
    static void removeTimer(CVSTGUITimer* timer);
    static void addClient(IRunLoopClient* client);
    static void removeClient(IRunLoopClient* client);
    // For tests of the load/unload cycle: how many timers and windows are registered.
    static int32_t getNumTimers();
    static int32_t getNumClients();
};

}  // namespace VSTGUI
