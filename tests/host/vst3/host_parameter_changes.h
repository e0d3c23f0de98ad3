#pragma once

// A host's side of the parameter changes of a block: queues of points and the
// list of queues, with fixed capacities so that nothing is allocated while
// blocks run. The harness owns them; reference counts are not used.
#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <vector>

namespace Steinberg {
namespace Vst {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class HostParamValueQueue : public IParamValueQueue {
public:
    static constexpr int32 kCapacity = 16;

    // Empties the queue and gives it an id.
    void reset(ParamID id);

    ParamID PLUGIN_API getParameterId() override { return id_; }
    int32 PLUGIN_API getPointCount() override { return count_; }
    tresult PLUGIN_API getPoint(int32 index, int32& sampleOffset, ParamValue& value) override;
    // Appends a point; kResultFalse when the queue is full.
    tresult PLUGIN_API addPoint(int32 sampleOffset, ParamValue value, int32& index) override;

    tresult PLUGIN_API queryInterface(const TUID queried, void** obj) override;
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    struct Point {
        int32 offset;
        ParamValue value;
    };
    ParamID id_ = 0;
    int32 count_ = 0;
    Point points_[kCapacity] = {};
};

class HostParameterChanges : public IParameterChanges {
public:
    explicit HostParameterChanges(int32 capacity = 400);

    void clear() { count_ = 0; }
    // Adds a queue for the id (or extends the one there is) with points at
    // the offsets 0, 1, 2, ...
    void add(ParamID id, const std::vector<ParamValue>& values);
    // The queue of an id, or null.
    HostParamValueQueue* find(ParamID id);
    // Makes getParameterCount claim more queues than there are; the extra
    // indices answer null, as a faulty host might.
    void overstateCount(int32 extra) { extra_ = extra; }

    int32 PLUGIN_API getParameterCount() override { return count_ + extra_; }
    IParamValueQueue* PLUGIN_API getParameterData(int32 index) override;
    // The existing queue of an id, or a new one; null when the list is full.
    IParamValueQueue* PLUGIN_API addParameterData(const ParamID& id, int32& index) override;

    tresult PLUGIN_API queryInterface(const TUID queried, void** obj) override;
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    int32 indexOf(ParamID id);

    std::vector<HostParamValueQueue> queues_;
    int32 count_ = 0;
    int32 extra_ = 0;
};

#pragma GCC diagnostic pop

}  // namespace Vst
}  // namespace Steinberg
