#pragma once

// A host's side of the parameter changes of a block: queues of points and the
// list of queues, with fixed capacities so that nothing is allocated while
// blocks run. The harness owns them; reference counts are not used.
#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <vector>

namespace Korventon {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class HostParamValueQueue : public Steinberg::Vst::IParamValueQueue
{
public:
    static constexpr Steinberg::int32 kCapacity = 16;

    // Empties the queue and gives it an id.
    void reset(Steinberg::Vst::ParamID id);

    Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return id_; }
    Steinberg::int32 PLUGIN_API getPointCount() override { return count_; }
    Steinberg::tresult PLUGIN_API getPoint(Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                           Steinberg::Vst::ParamValue& value) override;
    // Appends a point; kResultFalse when the queue is full.
    Steinberg::tresult PLUGIN_API addPoint(Steinberg::int32 sampleOffset,
                                           Steinberg::Vst::ParamValue value,
                                           Steinberg::int32& index) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID queried,
                                                 void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    struct Point {
        Steinberg::int32 offset;
        Steinberg::Vst::ParamValue value;
    };
    Steinberg::Vst::ParamID id_ = 0;
    Steinberg::int32 count_ = 0;
    Point points_[kCapacity] = {};
};

class HostParameterChanges : public Steinberg::Vst::IParameterChanges
{
public:
    explicit HostParameterChanges(Steinberg::int32 capacity = 400);

    void clear() { count_ = 0; }
    // Adds a queue for the id (or extends the one there is) with points at
    // the offsets 0, 1, 2, ...
    void add(Steinberg::Vst::ParamID id, const std::vector<Steinberg::Vst::ParamValue>& values);
    // The queue of an id, or null.
    HostParamValueQueue* find(Steinberg::Vst::ParamID id);
    // Makes getParameterCount claim more queues than there are; the extra
    // indices answer null, as a faulty host might.
    void overstateCount(Steinberg::int32 extra) { extra_ = extra; }

    Steinberg::int32 PLUGIN_API getParameterCount() override { return count_ + extra_; }
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData(Steinberg::int32 index) override;
    // The existing queue of an id, or a new one; null when the list is full.
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData(const Steinberg::Vst::ParamID& id,
                                                                  Steinberg::int32& index) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID queried,
                                                 void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    Steinberg::int32 indexOf(Steinberg::Vst::ParamID id);

    std::vector<HostParamValueQueue> queues_;
    Steinberg::int32 count_ = 0;
    Steinberg::int32 extra_ = 0;
};

#pragma GCC diagnostic pop

}  // namespace Korventon
