#pragma once

#include "src/track/RaceTrackAreaModifierBase.h"

#include <vector>

namespace Tarvo::Velorun {

class RaceTrackAreaModifiersApplyingUtility {
public:
    // The modifiers of a type covering a track fraction, highest priority first, ties in array order.
    static std::vector<RaceTrackAreaModifierBase*> GetRaceTrackAreaModifiers(
        const std::vector<RaceTrackAreaModifierBase*>& raceTrackAreaModifiers, double raceTrackPercent,
        ERaceTrackAreaModifierType modifiersType);
};

} // namespace Tarvo::Velorun
