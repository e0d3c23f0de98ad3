#pragma once

#include "variation_parameter.h"

namespace KVT {

// The R/V parameter of a speed pair (FAST, SLOW): deviation is the ratio R/L,
// the base the geometric mean of the two speeds. Synced speeds are note steps
// counted backwards, so a larger value is a faster step.
class SpeedVariationParameter : public VariationParameter
{
public:
    using VariationParameter::VariationParameter;
    void convertBDtoLR() SMTG_OVERRIDE;
    void convertLRtoBD() SMTG_OVERRIDE;
    OBJ_METHODS(SpeedVariationParameter, VariationParameter)

private:
    // Speed of synced step i in Hz (grows with i).
    double stepSpeed(int step) const;
    double speedOf(double normalized) const;
    double normalizedOf(double hz) const;
};

}  // namespace KVT
