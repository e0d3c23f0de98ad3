/*
 * Keeps the editors in a fixed array of atomic slots that walks read without a lock, while add,
 * remove and clear take turns on one mutex. Removal empties the slot first and then calls
 * waitForWalks, which waits for the walks that enterWalk counted in the old phase.
 */
#include "open_editor_list.h"

#include <thread>

namespace Korventon {

bool OpenEditorList::add(OpenEditor* editor)
{
    if (!editor) return false;
    std::lock_guard<std::mutex> lock(changes);
    for (auto& slot : slots) {
        if (!slot.load()) {
            slot.store(editor);
            return true;
        }
    }
    return false;
}

bool OpenEditorList::remove(OpenEditor* editor)
{
    if (!editor) return false;
    std::lock_guard<std::mutex> lock(changes);
    for (auto& slot : slots) {
        if (slot.load() == editor) {
            slot.store(nullptr);
            waitForWalks();
            return true;
        }
    }
    return false;
}

void OpenEditorList::clear()
{
    std::lock_guard<std::mutex> lock(changes);
    for (auto& slot : slots) slot.store(nullptr);
    waitForWalks();
}

int OpenEditorList::count() const
{
    int n = 0;
    for (const auto& slot : slots) n += slot.load() ? 1 : 0;
    return n;
}

int OpenEditorList::enterWalk() const
{
    // A walk that saw the phase change while announcing itself may have
    // announced itself in a counter that a removal no longer waits for.
    for (;;) {
        Steinberg::uint32 current = phase.load();
        int index = static_cast<int>(current & 1u);
        walkers[index].fetch_add(1);
        if (phase.load() == current) return index;
        walkers[index].fetch_sub(1);
    }
}

void OpenEditorList::leaveWalk(int index) const { walkers[index].fetch_sub(1); }

void OpenEditorList::waitForWalks()
{
    // Phase 6 counts in walkers[0] and phase 7 in walkers[1], so new walks do not prolong the
    // wait. A visitor that removes a listed editor from inside its own walk would wait for itself
    // forever.
    Steinberg::uint32 previous = phase.fetch_add(1);
    int index = static_cast<int>(previous & 1u);
    while (walkers[index].load() != 0) std::this_thread::yield();
}

}  // namespace Korventon
