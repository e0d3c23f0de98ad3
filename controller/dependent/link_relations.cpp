/*
 * Keeps the two values of a pair in a fixed relation. capture stores one factor or step difference
 * for each direction, and until it has run both directions hold 1. partnerOf applies the stored
 * number to a moved value, so both must be called with the same synced state, since ratios and
 * differences share the same fields.
 */
#include "link_relations.h"

#include "params/exponential_forms.h"

#include <algorithm>

namespace Korventon {

namespace {

constexpr double kZero = 1e-12;
constexpr double kMinRatio = 0.001;
constexpr double kMaxRatio = 1000.0;

double physical(bool isSpeed, double value)
{
    return isSpeed ? KVT::kSpeedForm.plain(value) : KVT::kTimeForm.plain(value);
}

double normalized(bool isSpeed, double physicalValue)
{
    return isSpeed ? KVT::speedToNormalized(physicalValue) : KVT::timeToNormalized(physicalValue);
}

// 0.001 Hz against 5 Hz gives 5000, which is out of range, so the pair moves as equals.
double usableRatio(double ratio) { return ratio < kMinRatio || ratio > kMaxRatio ? 1.0 : ratio; }

double limited(double value) { return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value); }

}  // namespace

const LinkRelations::Pair LinkRelations::kPairs[kNumPairs] = {
    {kFastLeftBaseId, kFastRightDeviationId, true},
    {kSlowLeftBaseId, kSlowRightDeviationId, true},
    {kAccelLeftBaseId, kAccelRightDeviationId, false},
    {kDecelLeftBaseId, kDecelRightDeviationId, false},
};

void LinkRelations::capture(const Values (&values)[kNumPairs], bool synced)
{
    for (int i = 0; i < kNumPairs; ++i) {
        if (synced) {
            // Steps 0.25 and 0.5 store +0.25 and -0.25.
            leftToRight[i] = values[i].right - values[i].left;
            rightToLeft[i] = values[i].left - values[i].right;
            continue;
        }
        double left = physical(kPairs[i].isSpeed, values[i].left);
        double right = physical(kPairs[i].isSpeed, values[i].right);
        // A ratio to or from zero is of no use, so such a pair also gets 1.
        if (left <= kZero || right <= kZero) {
            leftToRight[i] = rightToLeft[i] = 1.0;
            continue;
        }
        leftToRight[i] = usableRatio(right / left);
        rightToLeft[i] = usableRatio(left / right);
    }
}

bool LinkRelations::partnerOf(ParamID id, double value, bool synced, ParamID& partner,
                              double& partnerValue) const
{
    for (int i = 0; i < kNumPairs; ++i) {
        const Pair& pair = kPairs[i];
        if (id != pair.left && id != pair.right) continue;
        bool fromLeft = id == pair.left;
        double relation = fromLeft ? leftToRight[i] : rightToLeft[i];
        partner = fromLeft ? pair.right : pair.left;
        if (synced) {
            partnerValue = limited(value + relation);
            return true;
        }
        double moved = physical(pair.isSpeed, value) * relation;
        const double top = pair.isSpeed ? KVT::kMaxSpeed : KVT::kMaxTime;
        // With a ratio of 2, moving one speed to 6 Hz asks for 12 Hz, above the 10 Hz top, so the
        // partner stops at 1.0.
        partnerValue = moved > top ? 1.0 : limited(normalized(pair.isSpeed, moved));
        return true;
    }
    return false;
}

}  // namespace Korventon
