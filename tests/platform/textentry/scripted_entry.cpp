/*
 * Hands out entries that stay open until finish() plays the answer; runner and entry point at each
 * other, so whichever is destroyed first clears the other's pointer.
 */
#include "scripted_entry.h"

#include <utility>

namespace Korventon {

class ScriptedEntry::Open : public Korventon::ITextEntry
{
public:
    Open(ScriptedEntry& runner, Korventon::TextEntryDone done)
        : runner_(&runner), done_(std::move(done))
    {}
    ~Open() override
    {
        if (!runner_) return;
        runner_->open_ = nullptr;
        if (done_) ++runner_->closedUnanswered;
    }

    void finish(const Korventon::TextEntryResult& result)
    {
        // The callback is moved to a local and both links are cut first, so that it may destroy
        // this entry or open a new one.
        Korventon::TextEntryDone done = std::move(done_);
        done_ = nullptr;
        runner_->open_ = nullptr;
        runner_ = nullptr;
        done(result);  // may destroy this
    }
    void forget() { runner_ = nullptr; }

private:
    ScriptedEntry* runner_;
    Korventon::TextEntryDone done_;
};

ScriptedEntry::~ScriptedEntry()
{
    if (open_) open_->forget();
}

std::unique_ptr<Korventon::ITextEntry>
ScriptedEntry::open(const Korventon::TextEntryRequest& request, Korventon::TextEntryDone done)
{
    requests.push_back(request);
    if (!available) return nullptr;
    auto entry = std::make_unique<Open>(*this, std::move(done));
    // The caller owns the entry; this pointer only observes it.
    open_ = entry.get();
    return entry;
}

bool ScriptedEntry::finish()
{
    if (!open_) return false;
    open_->finish(answer);
    return true;
}

}  // namespace Korventon
