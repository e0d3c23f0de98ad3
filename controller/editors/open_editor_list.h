#pragma once

#include "open_editor.h"

#include "pluginterfaces/base/ftypes.h"

#include <atomic>
#include <mutex>

namespace Korventon {

// The editors that are attached to a window. Any thread, the audio thread
// included, may walk the list without waiting or allocating, while the UI
// thread adds and removes editors: remove returns only once no walk can still
// reach the removed editor, so the caller may destroy it right after.
//
// Each walk announces itself in the counter of the current phase. A removal
// clears the editor's slot, then moves to the next phase and waits until the
// walks of the previous phase have finished; walks that start afterwards
// cannot see the cleared slot.
class OpenEditorList
{
public:
    static constexpr int kCapacity = 16;

    OpenEditorList() = default;
    OpenEditorList(const OpenEditorList&) = delete;
    OpenEditorList& operator=(const OpenEditorList&) = delete;

    // Appends editor (also when it is listed already); false when the list
    // is full or editor is null.
    bool add(OpenEditor* editor);
    // Removes the first entry of editor; false when it is not listed.
    bool remove(OpenEditor* editor);
    // Removes every entry.
    void clear();
    int count() const;

    // Calls visit(editor) for every listed editor, in slot order.
    template <class Visit>
    void forEach(Visit&& visit) const
    {
        int counter = enterWalk();
        for (const auto& slot : slots) {
            if (OpenEditor* editor = slot.load(std::memory_order_seq_cst)) visit(editor);
        }
        leaveWalk(counter);
    }

private:
    int enterWalk() const;
    void leaveWalk(int phase) const;
    // After a slot has been cleared: waits for every walk that may have read it.
    void waitForWalks();

    std::atomic<OpenEditor*> slots[kCapacity] = {};
    std::atomic<Steinberg::uint32> phase{0};
    mutable std::atomic<Steinberg::int32> walkers[2] = {};
    // Orders the changes among themselves; walks never take it.
    std::mutex changes;
};

}  // namespace Korventon
