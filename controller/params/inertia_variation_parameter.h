#pragma once

#include "variation_parameter.h"

namespace KVT {

// The R/V parameter of an inertia pair (acceleration, deceleration): deviation
// is the ratio L/R, the base the geometric mean of the two times. Synced times
// are note steps counted forwards, so a larger value is a longer step.
class InertiaVariationParameter : public VariationParameter
{
public:
    using VariationParameter::VariationParameter;
    void convertBDtoLR() SMTG_OVERRIDE;
    void convertLRtoBD() SMTG_OVERRIDE;
    OBJ_METHODS(InertiaVariationParameter, VariationParameter)

private:
    // Duration of synced step i in seconds (grows with i).
    double stepTime(int step) const;
    double timeOf(double normalized) const;
    double normalizedOf(double seconds) const;
};

}  // namespace KVT
