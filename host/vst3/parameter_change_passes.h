#pragma once
// Part of the VST 3 shell, which the shipped plug-in does not link.

// The order in which a block's parameter changes reach the processor.
#include "pluginterfaces/vst/ivstparameterchanges.h"

namespace Steinberg {
namespace Vst {

// What a block's parameter changes are applied to.
class ParameterChangeTarget
{
public:
    // Stores the value as the id's last applied value and acts on it.
    virtual void applyParameter(ParamID id, float value) = 0;
    // The id's last applied value.
    virtual float appliedValue(ParamID id) const = 0;

protected:
    ~ParameterChangeTarget() = default;
};

// Applies the last point of each of the block's queues, walking the queues
// in four passes: the preset-applying flag; Sync, unless the flag (as now
// applied) is raised; Mode; then every processor id in queue order, the
// three before included. Queues without a point, and ids outside the
// processor's range, are passed over. Allocates nothing and takes no lock.
void applyParameterChanges(IParameterChanges& changes, ParameterChangeTarget& target);

}  // namespace Vst
}  // namespace Steinberg
