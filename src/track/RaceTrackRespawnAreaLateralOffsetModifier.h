#pragma once

#include "src/track/LateralOffsetParameters.h"
#include "src/track/RaceTrackAreaModifierBaseT.h"

namespace Tarvo::Velorun {

// Cars respawned inside this area stand at a fixed lateral offset.
class RaceTrackRespawnAreaLateralOffsetModifier : public RaceTrackAreaModifierBaseT<LateralOffsetParameters> {
public:
    ERaceTrackAreaModifierType Type() const override { return ERaceTrackAreaModifierType::Respawn; }
};

} // namespace Tarvo::Velorun
