/*
 * A respawn modifier without settings, told apart from others of its type by priority and stacking
 * type.
 */
#pragma once

#include "src/track/RaceTrackAreaModifierBaseT.h"
#include "src/track/RaceTrackAreaModifierParametersBase.h"

namespace Tarvo::Velorun {

// No car is respawned inside this area.
class RaceTrackBlockRespawnAreaModifier : public RaceTrackAreaModifierBaseT<RaceTrackAreaModifierParametersBase> {
public:
    ERaceTrackAreaModifierType Type() const override { return ERaceTrackAreaModifierType::Respawn; }
    // Above the default 0, so GetRaceTrackAreaModifiers lists it before lateral offset modifiers
    // covering the same place.
    int Priority() const override { return 100; }
    ERaceTrackAreaModifierStackingType StackingType() const override {
        return ERaceTrackAreaModifierStackingType::DoesNotStack;
    }
};

} // namespace Tarvo::Velorun
