/*
 * Switches learn and forget on and off; each begin wipes the previous message, and each end posts
 * one only if learnParam holds a pick.
 */
#include "midi_learn_state.h"

namespace Korventon {

void MidiLearnState::beginLearn()
{
    learnParam = kNothingPicked;
    learnMessage = kNoLearnMessage;
    messageCC = kNothingPicked;
    messageParam = kNothingPicked;
    learning = true;
}

void MidiLearnState::endLearn()
{
    // Must precede the reset of learnParam below, or the message would never be posted.
    if (learnParam != kNothingPicked) learnMessage = kAttachedMessage;
    learning = false;
    learnParam = kNothingPicked;
}

void MidiLearnState::beginCancel()
{
    learnMessage = kNoLearnMessage;
    messageCC = kNothingPicked;
    messageParam = kNothingPicked;
    forgetting = true;
}

void MidiLearnState::endCancel()
{
    if (learnParam != kNothingPicked) learnMessage = kDetachedMessage;
    forgetting = false;
}

}  // namespace Korventon
