#include "vstgui/runloop.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <vector>

#include "vstgui/cvstguitimer.h"

namespace VSTGUI {
namespace {

uint64_t systemClock()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

RunLoop::Clock gClock = systemClock;
// The lists are made on first use and never destroyed: timers that other
// static objects release while the module unloads still find them. They live
// in the module's own storage rather than on the heap, so a module that is
// unloaded leaves nothing behind once its timers and clients are gone.
template <typename T>
std::vector<T*>& immortalList()
{
    alignas(std::vector<T*>) static unsigned char storage[sizeof(std::vector<T*>)];
    static auto* list = new (storage) std::vector<T*>;
    return *list;
}
std::vector<CVSTGUITimer*>& timerList() { return immortalList<CVSTGUITimer>(); }
std::vector<IRunLoopClient*>& clientList() { return immortalList<IRunLoopClient>(); }

template <typename T>
void erase(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    // The loop holds no memory while nothing is registered.
    if (list.empty()) std::vector<T*>().swap(list);
}

template <typename T>
bool contains(const std::vector<T*>& list, T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void RunLoop::setClock(Clock clock) { gClock = clock ? clock : systemClock; }

uint64_t RunLoop::getTicks() { return gClock(); }

void RunLoop::process()
{
    const uint64_t now = getTicks();
    // Timers may start, stop or release timers (themselves included) while they fire.
    const std::vector<CVSTGUITimer*> timers(timerList());
    for (CVSTGUITimer* timer : timers) {
        if (!contains(timerList(), timer)) continue;
        CBaseObjectGuard guard(timer);
        timer->fireIfDue(now);
    }
    const std::vector<IRunLoopClient*> clients(clientList());
    for (IRunLoopClient* client : clients) {
        if (contains(clientList(), client)) client->onIdle();
    }
}

void RunLoop::addTimer(CVSTGUITimer* timer)
{
    if (!contains(timerList(), timer)) timerList().push_back(timer);
}

void RunLoop::removeTimer(CVSTGUITimer* timer) { erase(timerList(), timer); }

void RunLoop::addClient(IRunLoopClient* client)
{
    if (!contains(clientList(), client)) clientList().push_back(client);
}

void RunLoop::removeClient(IRunLoopClient* client) { erase(clientList(), client); }

int32_t RunLoop::getNumTimers() { return static_cast<int32_t>(timerList().size()); }

int32_t RunLoop::getNumClients() { return static_cast<int32_t>(clientList().size()); }

}  // namespace VSTGUI
