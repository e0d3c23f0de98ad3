// A block's parameter changes reach the processor in four passes, each queue
// with its last point only.
#include "parameter_change_passes.h"

#include "host_parameter_changes.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

using Applied = std::vector<std::pair<ParamID, float>>;

// applied keeps the calls in order, repeats included, while stored keeps the latest value per id.
// The passes read the flag back through appliedValue, so a flag applied in this block must already
// show there; an id not stored yet reads 0.
struct RecordingTarget final : ParameterChangeTarget {
    void applyParameter(ParamID id, float value) override
    {
        applied.emplace_back(id, value);
        stored[id] = value;
    }
    float appliedValue(ParamID id) const override
    {
        const auto it = stored.find(id);
        return it == stored.end() ? 0.0f : it->second;
    }
    Applied applied;
    std::map<ParamID, float> stored;
};

struct Queue {
    ParamID id;
    std::vector<ParamValue> points;
};

struct PassCase {
    const char* what;
    float flagBefore;  // the preset-applying flag's value from earlier blocks
    std::vector<Queue> queues;
    Applied expected;
};

constexpr ParamID kSync = 1, kMode = 2, kType = 8, kFlag = 311;

// The expected lists follow from the passes: the flag, then Sync unless the flag now rounds to 1,
// then Mode, then the usable queues in the host's order, with the first three applied again. In
// the first case the flag becomes 1, so Sync is left out before Mode and the list reads flag,
// Mode, Sync, Type, Mode, flag. In the last case 314 is still accepted and 315 is not.
const PassCase kPassCases[] = {
    {"flag raised in the block: Sync only in the last pass, after Mode",
     0.0f,
     {{kSync, {1.0}}, {kType, {0.2}}, {kMode, {0.5}}, {kFlag, {1.0}}},
     {{kFlag, 1.0f}, {kMode, 0.5f}, {kSync, 1.0f}, {kType, 0.2f}, {kMode, 0.5f}, {kFlag, 1.0f}}},
    {"flag lowered in the block: Sync before Mode",
     1.0f,
     {{kSync, {1.0}}, {kType, {0.2}}, {kMode, {0.5}}, {kFlag, {0.0}}},
     {{kFlag, 0.0f},
      {kSync, 1.0f},
      {kMode, 0.5f},
      {kSync, 1.0f},
      {kType, 0.2f},
      {kMode, 0.5f},
      {kFlag, 0.0f}}},
    {"flag raised by an earlier block",
     1.0f,
     {{kSync, {0.0}}, {kMode, {1.0}}},
     {{kMode, 1.0f}, {kSync, 0.0f}, {kMode, 1.0f}}},
    {"a flag of 0.4 rounds to 0",
     0.4f,
     {{kMode, {1.0}}, {kSync, {1.0}}},
     {{kSync, 1.0f}, {kMode, 1.0f}, {kMode, 1.0f}, {kSync, 1.0f}}},
    {"a flag of 0.5 rounds to 1", 0.5f, {{kSync, {1.0}}}, {{kSync, 1.0f}}},
    {"only the last point of each queue counts",
     0.0f,
     {{kType, {0.1, 0.9, 0.3}}, {kFlag, {1.0, 0.0}}, {kSync, {0.0, 1.0}}},
     {{kFlag, 0.0f}, {kSync, 1.0f}, {kType, 0.3f}, {kFlag, 0.0f}, {kSync, 1.0f}}},
    {"empty queues and ids outside the processor's range are passed over",
     0.0f,
     {{kType, {}}, {315, {0.5}}, {400, {1.0}}, {0xFFFFFFFFu, {1.0}}, {314, {0.25}}, {0, {1.0}}},
     {{314, 0.25f}, {0, 1.0f}}},
};

}  // namespace

TEST(ParameterChangePasses, QueuesAreAppliedInFourPassesWithTheirLastPoints)
{
    for (const PassCase& c : kPassCases) {
        SCOPED_TRACE(c.what);
        HostParameterChanges changes;
        for (const Queue& q : c.queues) changes.add(q.id, q.points);
        RecordingTarget target;
        // Written straight into stored, so the earlier value can be read back without showing up
        // among the applied calls.
        target.stored[kFlag] = c.flagBefore;
        applyParameterChanges(changes, target);
        EXPECT_EQ(target.applied, c.expected);
    }
}

TEST(ParameterChangePasses, MissingQueuesOfAFaultyHostArePassedOver)
{
    HostParameterChanges changes;
    changes.add(kType, {0.75});
    // The count now reads 4 with one real queue, so indices 1 to 3 answer null and must be
    // skipped.
    changes.overstateCount(3);
    RecordingTarget target;
    applyParameterChanges(changes, target);
    EXPECT_EQ(target.applied, (Applied{{kType, 0.75f}}));
}
