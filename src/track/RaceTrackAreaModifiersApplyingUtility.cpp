/*
 * Filters the modifiers by type and covered track fraction in one pass, skipping null entries, and
 * inserts each match at its sorted place.
 */
#include "src/track/RaceTrackAreaModifiersApplyingUtility.h"

#include <algorithm>

namespace Tarvo::Velorun {

std::vector<RaceTrackAreaModifierBase*> RaceTrackAreaModifiersApplyingUtility::GetRaceTrackAreaModifiers(
    const std::vector<RaceTrackAreaModifierBase*>& raceTrackAreaModifiers, double raceTrackPercent,
    ERaceTrackAreaModifierType modifiersType) {
    std::vector<RaceTrackAreaModifierBase*> found;
    for (RaceTrackAreaModifierBase* modifier : raceTrackAreaModifiers) {
        if (!modifier || modifier->Type() != modifiersType || !modifier->IsInTheArea(raceTrackPercent)) continue;
        // The strict comparison passes over equal priorities, so priorities 0, 100, 0 come out as
        // 100, first 0, second 0.
        const auto lower = std::find_if(found.begin(), found.end(), [modifier](const RaceTrackAreaModifierBase* other) {
            return other->Priority() < modifier->Priority();
        });
        found.insert(lower, modifier);
    }
    return found;
}

} // namespace Tarvo::Velorun
