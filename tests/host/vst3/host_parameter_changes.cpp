/*
 * Keeps the parameter points of a block in storage sized up front. HostParameterChanges hands out
 * its queues from the front of queues_, with count_ marking how many are in use. Clearing the list
 * sets that count to 0 and leaves the queues as they were, so reset must empty a queue when it is
 * handed out again. A linear search by id comes before each new queue, which keeps one queue per
 * id.
 */
#include "host_parameter_changes.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace Korventon {

void HostParamValueQueue::reset(ParamID id)
{
    id_ = id;
    count_ = 0;
}

tresult PLUGIN_API HostParamValueQueue::getPoint(int32 index, int32& sampleOffset,
                                                 ParamValue& value)
{
    if (index < 0 || index >= count_) return kResultFalse;
    sampleOffset = points_[index].offset;
    value = points_[index].value;
    return kResultTrue;
}

// Points stay in the order of the calls and are not sorted by offset, so the last point is the one
// added last.
tresult PLUGIN_API HostParamValueQueue::addPoint(int32 sampleOffset, ParamValue value, int32& index)
{
    if (count_ == kCapacity) return kResultFalse;
    points_[count_] = Point{sampleOffset, value};
    index = count_++;
    return kResultTrue;
}

tresult PLUGIN_API HostParamValueQueue::queryInterface(const TUID queried, void** obj)
{
    QUERY_INTERFACE(queried, obj, FUnknown::iid, IParamValueQueue)
    QUERY_INTERFACE(queried, obj, IParamValueQueue::iid, IParamValueQueue)
    *obj = nullptr;
    return kNoInterface;
}

// The vector gets its full size here and is not resized later, so pointers to queues stay valid
// while others are added.
HostParameterChanges::HostParameterChanges(int32 capacity) : queues_(static_cast<size_t>(capacity))
{}

void HostParameterChanges::add(ParamID id, const std::vector<ParamValue>& values)
{
    int32 index = 0;
    IParamValueQueue* queue = addParameterData(id, index);
    if (!queue) return;
    int32 offset = 0;
    // The result is not looked at: values that no longer fit into the 16 points of a queue are
    // dropped.
    for (ParamValue v : values) queue->addPoint(offset++, v, index);
}

int32 HostParameterChanges::indexOf(ParamID id)
{
    for (int32 i = 0; i < count_; ++i) {
        if (queues_[static_cast<size_t>(i)].getParameterId() == id) return i;
    }
    return -1;
}

HostParamValueQueue* HostParameterChanges::find(ParamID id)
{
    const int32 index = indexOf(id);
    return index < 0 ? nullptr : &queues_[static_cast<size_t>(index)];
}

IParamValueQueue* PLUGIN_API HostParameterChanges::getParameterData(int32 index)
{
    // Checked against the real count, not the overstated one, so the extra indices end here with
    // null.
    if (index < 0 || index >= count_) return nullptr;
    return &queues_[static_cast<size_t>(index)];
}

IParamValueQueue* PLUGIN_API HostParameterChanges::addParameterData(const ParamID& id, int32& index)
{
    const int32 existing = indexOf(id);
    if (existing >= 0) {
        index = existing;
        return &queues_[static_cast<size_t>(existing)];
    }
    if (count_ == static_cast<int32>(queues_.size())) return nullptr;
    index = count_++;
    HostParamValueQueue& queue = queues_[static_cast<size_t>(index)];
    queue.reset(id);
    return &queue;
}

tresult PLUGIN_API HostParameterChanges::queryInterface(const TUID queried, void** obj)
{
    QUERY_INTERFACE(queried, obj, FUnknown::iid, IParameterChanges)
    QUERY_INTERFACE(queried, obj, IParameterChanges::iid, IParameterChanges)
    *obj = nullptr;
    return kNoInterface;
}

}  // namespace Korventon
