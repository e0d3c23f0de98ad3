#pragma once
// An entry runner for tests: records what it is asked, keeps the entry open until the test
// plays the user's answer, and knows whether the entry was closed unanswered.

#include <vector>

#include "textentry/text_entry.h"

namespace Korventon {

class ScriptedEntry : public Korventon::ITextEntryRunner
{
public:
    ~ScriptedEntry() override;

    std::unique_ptr<Korventon::ITextEntry> open(const Korventon::TextEntryRequest& request,
                                                Korventon::TextEntryDone done) override;

    // The user ends the open entry with the scripted answer; false when none is open.
    bool finish();
    bool isOpen() const { return open_ != nullptr; }

    Korventon::TextEntryResult answer{Korventon::TextEntryOutcome::kCancelled, {}};
    bool available = true;  // false: no window opens
    std::vector<Korventon::TextEntryRequest> requests;
    int closedUnanswered = 0;

private:
    class Open;
    Open* open_ = nullptr;
};

}  // namespace Korventon
