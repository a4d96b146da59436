/*
 * Adds a lateral offset, zero by default, to the shared modifier parameters.
 */
#pragma once

#include "src/track/RaceTrackAreaModifierParametersBase.h"

namespace Tarvo::Velorun {

class LateralOffsetParameters : public RaceTrackAreaModifierParametersBase {
public:
    float lateralOffset = 0.0f;
};

} // namespace Tarvo::Velorun
