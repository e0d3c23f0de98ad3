/*
 * Moves the running values of two channel records into vectors of two lanes, left in lane 0 and
 * right in lane 1, and back again. The adopt step loads designs and running values and picks the
 * block function that suits the pair; the publish step settles the lanes and writes the running
 * values back, but not the designs. In between, the lanes hold the newer values, so a change made
 * to a record has to come after a publish and before the next adopt. Member tables drive both
 * directions for the plain values.
 */
#include "vibrato_pair.h"

#include "line_cells.h"
#include "line_models.h"
#include "stereo_steps.h"

namespace Korventon {

namespace {

KVT_INLINE v2d lanes_of(double l, double r) { return v2d{l, r}; }

// Ties a channel's member to its lane member, so that one table row serves loading and storing.
// Only single doubles fit; arrays, filter histories and the random generator's seed are copied
// separately.
template <typename Record>
struct Field {
    double vibrato_state::*channel;
    v2d Record::*lanes;
};

// The values that both channels keep one each, and where the lanes keep them.
constexpr Field<pair_designs> kDesignFields[] = {
    {&vibrato_state::wetGainTarget, &pair_designs::wetGainTarget},
    {&vibrato_state::dryGainTarget, &pair_designs::dryGainTarget},
    {&vibrato_state::crossfadeCoef, &pair_designs::crossfadeCoef},
    {&vibrato_state::inputOnePoleCoef, &pair_designs::inputOnePoleCoef},
    {&vibrato_state::outputOnePoleCoef, &pair_designs::outputOnePoleCoef},
    {&vibrato_state::incrementTarget, &pair_designs::incrementTarget},
    {&vibrato_state::accelCoef, &pair_designs::accelCoef},
    {&vibrato_state::decelCoef, &pair_designs::decelCoef},
    {&vibrato_state::oneMinusAccelCoef, &pair_designs::oneMinusAccelCoef},
    {&vibrato_state::oneMinusDecelCoef, &pair_designs::oneMinusDecelCoef},
    {&vibrato_state::accelGlide, &pair_designs::accelGlide},
    {&vibrato_state::decelGlide, &pair_designs::decelGlide},
    {&vibrato_state::spreadTarget, &pair_designs::spreadTarget},
    {&vibrato_state::handoverDecay, &pair_designs::handoverDecay},
    {&vibrato_state::drive, &pair_designs::drive},
    {&vibrato_state::invDrive, &pair_designs::invDrive},
    {&vibrato_state::lockStrengthTarget, &pair_designs::lockStrengthTarget},
    {&vibrato_state::brakeCoef, &pair_designs::brakeCoef},
};

// Running values, used by both adopt_line and publish_line. A running value without a row here or
// a copy of its own would be lost at each handover.
constexpr Field<pair_line> kLineFields[] = {
    {&vibrato_state::wetGain, &pair_line::wetGain},
    {&vibrato_state::dryGain, &pair_line::dryGain},
    {&vibrato_state::inputOnePole, &pair_line::inputOnePole},
    {&vibrato_state::outputOnePole, &pair_line::outputOnePole},
    {&vibrato_state::increment, &pair_line::increment},
    {&vibrato_state::incrementGlide, &pair_line::incrementGlide},
    {&vibrato_state::glideWeight, &pair_line::glideWeight},
    {&vibrato_state::spread, &pair_line::spread},
    {&vibrato_state::phase, &pair_line::phase},
    {&vibrato_state::effectiveIncrement, &pair_line::effectiveIncrement},
    {&vibrato_state::rndFactor, &pair_line::rndFactor},
    {&vibrato_state::handoverOffset, &pair_line::handoverOffset},
};

// Kept apart from kLineFields because these go back to the records even when each channel runs its
// own line function.
constexpr Field<pair_control> kControlFields[] = {
    {&vibrato_state::randomValue, &pair_control::randomValue},
    {&vibrato_state::rndStage1, &pair_control::rndStage1},
    {&vibrato_state::rndStage2, &pair_control::rndStage2},
    {&vibrato_state::lockStrengthNow, &pair_control::lockStrengthNow},
};

template <typename Record, size_t N>
void adopt_fields(Record& to, const Field<Record> (&fields)[N], const vibrato_state* L,
                  const vibrato_state* R)
{
    // With a left phase of 0.25 and a right phase of 0.5, the lanes' phase becomes {0.25, 0.5}.
    for (const Field<Record>& f : fields) to.*f.lanes = lanes_of(L->*f.channel, R->*f.channel);
}

template <typename Record, size_t N>
void publish_fields(const Record& from, const Field<Record> (&fields)[N], vibrato_state* L,
                    vibrato_state* R)
{
    for (const Field<Record>& f : fields) {
        L->*f.channel = (from.*f.lanes)[0];
        R->*f.channel = (from.*f.lanes)[1];
    }
}

// The three array references share N, so a length that differs between record and lanes fails to
// compile instead of overrunning.
template <size_t N>
void adopt_array(v2d (&to)[N], const double (&l)[N], const double (&r)[N])
{
    for (size_t k = 0; k < N; ++k) to[k] = lanes_of(l[k], r[k]);
}

template <size_t N>
void publish_array(const v2d (&from)[N], double (&l)[N], double (&r)[N])
{
    for (size_t k = 0; k < N; ++k) {
        l[k] = from[k][0];
        r[k] = from[k][1];
    }
}

pair_biquad_coefs pair_coefs(const biquad_coefs& l, const biquad_coefs& r)
{
    // The braces fill by position, and all five values have the same type: a changed member order
    // would swap coefficients without an error.
    return {lanes_of(l.b0, r.b0), lanes_of(l.b1, r.b1), lanes_of(l.b2, r.b2), lanes_of(l.a1, r.a1),
            lanes_of(l.a2, r.a2)};
}

pair_biquad_history pair_history(const biquad_history& l, const biquad_history& r)
{
    return {lanes_of(l.x1, r.x1), lanes_of(l.x2, r.x2), lanes_of(l.y1, r.y1), lanes_of(l.y2, r.y2)};
}

// Undoes pair_history, so both must keep the order x1, x2, y1, y2.
void split_history(const pair_biquad_history& h, biquad_history& l, biquad_history& r)
{
    l = {h.x1[0], h.x2[0], h.y1[0], h.y2[0]};
    r = {h.x1[1], h.x2[1], h.y1[1], h.y2[1]};
}

// Designs travel one way only. A design changed in a record reaches the lanes through the next
// adopt.
void adopt_designs(pair_designs& d, const vibrato_state* L, const vibrato_state* R)
{
    adopt_fields(d, kDesignFields, L, R);
    adopt_array(d.antiAliasA, L->antiAliasA, R->antiAliasA);
    adopt_array(d.antiAliasB, L->antiAliasB, R->antiAliasB);
    adopt_array(d.modeWeightTarget, L->modeWeightTarget, R->modeWeightTarget);
    adopt_array(d.tremoloFactors, L->tremoloFactors, R->tremoloFactors);
    d.inputShelf = pair_coefs(L->inputShelf->target, R->inputShelf->target);
    d.outputLp = pair_coefs(L->outputLpCoefs, R->outputLpCoefs);
    d.dryShelf = pair_coefs(L->dryShelf->target, R->dryShelf->target);
    d.cells = stream_coefs(L, R);
    d.blends = random_blends(L, R);
    // Both lanes share one smoothing target and one base target, taken from the left channel.
    d.rndSmoothTarget = L->rndSmoothTarget;
    d.rndBaseTarget = L->rndBaseTarget;
}

void adopt_line(pair_line& v, const vibrato_state* L, const vibrato_state* R)
{
    adopt_fields(v, kLineFields, L, R);
    adopt_array(v.modeWeight, L->modeWeight, R->modeWeight);
    v.inputShelf = pair_history(L->inputShelf->first, R->inputShelf->first);
    v.outputLp = pair_history(L->outputLpHistory, R->outputLpHistory);
    v.dryShelf = pair_history(L->dryShelf->first, R->dryShelf->first);
}

// Mirrors adopt_line: a value loaded there needs its store here, or the record keeps its old
// value.
void publish_line(const pair_line& v, vibrato_state* L, vibrato_state* R)
{
    publish_fields(v, kLineFields, L, R);
    publish_array(v.modeWeight, L->modeWeight, R->modeWeight);
    split_history(v.inputShelf, L->inputShelf->first, R->inputShelf->first);
    split_history(v.outputLp, L->outputLpHistory, R->outputLpHistory);
    split_history(v.dryShelf, L->dryShelf->first, R->dryShelf->first);
}

// The random generator, the smoothing coefficient and the base are the left
// channel's.
void adopt_control(pair_control& c, const vibrato_state* L, const vibrato_state* R)
{
    adopt_fields(c, kControlFields, L, R);
    c.randomSeed = L->randomSeed;
    c.rndSmooth = L->rndSmooth;
    c.rndBase = L->rndBase;
    c.rndLogBase = L->rndLogBase;
    c.rndLogBaseOf = L->rndLogBaseOf;
}

void publish_control(const pair_control& c, vibrato_state* L, vibrato_state* R)
{
    publish_fields(c, kControlFields, L, R);
    // Both records receive the one seed, even if they differed before: left 7 and right 9 become 7
    // and 7 if the generator has not moved. The smoothing and base values below go to the left
    // record alone.
    L->randomSeed = R->randomSeed = c.randomSeed;
    L->rndSmooth = c.rndSmooth;
    L->rndBase = c.rndBase;
    L->rndLogBase = c.rndLogBase;
    L->rndLogBaseOf = c.rndLogBaseOf;
}

}  // namespace

// Overwrites whatever the lanes held, so running lanes must be published first.
void vibrato_pair_adopt(vibrato_pair* P, const vibrato_state* L, const vibrato_state* R)
{
    adopt_designs(P->designs, L, R);
    adopt_array(P->upHistory, L->upFilterState, R->upFilterState);
    adopt_array(P->downHistory, L->downFilterState, R->downFilterState);
    adopt_control(P->control, L, R);
    adopt_line(P->line, L, R);
    adopt_array(P->smoothStages, L->smoothStages, R->smoothStages);
    P->frontNow = 0;

    // Both channels side by side is only possible on the same model with
    // interleaved cell histories.
    const bool paired =
        L->pairedLineFunction && L->lineFunction == R->lineFunction && cells_interleaved(L, R);
    // The left pointers reach both channels' cells, because interleaving puts each right value
    // next to its left one.
    if (paired) wavefront_load(P->cells, L->cellInputs, L->cellAllpassOutputs);
    // Cleared outside the condition, so that no count from an earlier run survives when the cells
    // are not loaded.
    P->cells.inFlight = 0;
    // An unpaired couple gets an empty PairedBlock, whose null block selects the separate form
    // below.
    const PairedBlock forms = paired ? pairedBlockFor(L->pairedLineFunction) : PairedBlock{};
    P->block = forms.block ? forms.block : vibrato_block_separate;
    P->settle = forms.settle;
}

// Call once per adopt: a repeated call would write the same lane values over later changes to the
// records. TemplateProcessor::releaseChannels ensures this with lanesRunning.
void vibrato_pair_publish(vibrato_pair* P, vibrato_state* L, vibrato_state* R)
{
    // Has to come first, since the copies below must see the lanes as settling leaves them. A form
    // without a settle function skips it.
    if (P->settle) P->settle(P, L, R);
    publish_array(P->upHistory, L->upFilterState, R->upFilterState);
    publish_array(P->downHistory, L->downFilterState, R->downFilterState);
    publish_control(P->control, L, R);
    // Each channel's own line keeps its running values on its record.
    if (P->block == vibrato_block_separate) return;
    // Reached only when the lanes ran the line. After separate lines these copies would still date
    // from the adopt: a phase of 0.2 then, since moved to 0.7 on the record, would jump back to
    // 0.2.
    publish_line(P->line, L, R);
    publish_array(P->smoothStages, L->smoothStages, R->smoothStages);
    wavefront_store(P->cells, L->cellInputs, L->cellAllpassOutputs);
}

}  // namespace Korventon
