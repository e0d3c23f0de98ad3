/*
 * Walks a block's queues several times with a different id filter, so the order of application
 * does not depend on the host's queue order. Only a queue's last point counts; sample offsets
 * within the block are ignored.
 */
#include "parameter_change_passes.h"

#include "param_tag_table.h"

namespace Steinberg {
namespace Vst {

namespace {

// int(x + 0.5) == 0, without converting anything that does not fit an int.
bool roundsToZero(float value)
{
    // 0.4 gives 0.9 and counts as zero, 0.5 gives 1.0 and does not. NaN fails both comparisons and
    // so counts as nonzero.
    const double r = double(value) + 0.5;
    return r > -1.0 && r < 1.0;
}

// Applies the last point of every queue whose id passes the test.
template <typename Test>
void applyLastPoints(IParameterChanges& changes, ParameterChangeTarget& target, Test passes)
{
    const int32 count = changes.getParameterCount();
    for (int32 i = 0; i < count; ++i) {
        IParamValueQueue* queue = changes.getParameterData(i);
        if (!queue) continue;
        const ParamID id = queue->getParameterId();
        if (!passes(id)) continue;
        const int32 points = queue->getPointCount();
        int32 offset = 0;
        ParamValue value = 0.0;
        if (points > 0 && queue->getPoint(points - 1, offset, value) == kResultTrue)
            target.applyParameter(id, static_cast<float>(value));
    }
}

}  // namespace

void applyParameterChanges(IParameterChanges& changes, ParameterChangeTarget& target)
{
    using namespace Korventon;
    applyLastPoints(changes, target, [](ParamID id) { return id == kPresetApplyingParamId; });
    // The flag is read back from the target, so one raised in an earlier block still skips this
    // early walk.
    if (roundsToZero(target.appliedValue(kPresetApplyingParamId)))
        applyLastPoints(changes, target, [](ParamID id) { return id == kSyncId; });
    applyLastPoints(changes, target, [](ParamID id) { return id == kLinkModeId; });
    applyLastPoints(changes, target, [](ParamID id) { return id < kNumProcessorParams; });
}

}  // namespace Vst
}  // namespace Steinberg
