// Parameter changes and reported values that arrive on the audio thread neither allocate
// nor touch the views.
#include "window_fixture.h"

#include "allocation_counter.h"

#include <thread>

namespace Korventon {
namespace {

TEST_F(EditorWindow, EveryTagFromTheAudioThreadIsStoredWithoutAllocating)
{
    long allocated = -1;
    std::thread audio([&] {
        const long before = Korventon::allocationCount();
        for (uint32 tag = 0; tag <= 340; ++tag) editor->setParameter(tag, 0.25);
        allocated = Korventon::allocationCount() - before;
    });
    audio.join();
    EXPECT_EQ(allocated, 0);
    EXPECT_FLOAT_EQ(valueOf(14), 0.5f);
    EXPECT_FLOAT_EQ(editor->statorRight[15], 0.25f);
    editor->tick();
    EXPECT_FLOAT_EQ(valueOf(14), 0.25f);
}

}  // namespace
}  // namespace Korventon
