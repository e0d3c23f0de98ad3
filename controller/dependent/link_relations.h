#pragma once

// In Link mode the two values of each speed and inertia pair keep the
// relation they had when Link was entered: a change of one moves the other.

#include "param_tag_table.h"
#include "threading/relaxed_atomic.h"

namespace Korventon {

class LinkRelations
{
public:
    static constexpr int kNumPairs = 4;

    struct Pair {
        ParamID left;
        ParamID right;
        bool isSpeed;  // else a time
    };
    // FAST, SLOW, acceleration, deceleration.
    static const Pair kPairs[kNumPairs];

    // The left/right values of each pair, in the order of kPairs.
    struct Values {
        double left;
        double right;
    };

    // Takes each pair's relation in both directions: free values as ratios of
    // their physical values, synced steps as differences.
    void capture(const Values (&values)[kNumPairs], bool synced);

    // For an id of a pair: its partner and the partner's value for the new
    // value, limited to [0, 1]; false for any other id.
    bool partnerOf(ParamID id, double value, bool synced, ParamID& partner,
                   double& partnerValue) const;

private:
    // Taken on one thread while another may be moving a pair.
    Korventon::RelaxedAtomic<double> leftToRight[kNumPairs] = {1.0, 1.0, 1.0, 1.0};
    Korventon::RelaxedAtomic<double> rightToLeft[kNumPairs] = {1.0, 1.0, 1.0, 1.0};
};

}  // namespace Korventon
