#pragma once

#include "src/core/FloatRange.h"
#include "src/track/ERaceTrackAreaModifierStackingType.h"
#include "src/track/ERaceTrackAreaModifierType.h"

#include "engine/core/Behaviour.h"

namespace Tarvo::Velorun {

// A stretch of the track, as fractions of its length, where special placing rules apply.
class RaceTrackAreaModifierBase : public Engine::Behaviour {
public:
    FloatRange areaNormalizedRange;

    virtual ERaceTrackAreaModifierType Type() const = 0;
    virtual int Priority() const { return 0; }
    virtual ERaceTrackAreaModifierStackingType StackingType() const { return ERaceTrackAreaModifierStackingType::Stack; }

    float AreaStartPercent() const { return areaNormalizedRange.min; }
    float AreaEndPercent() const { return areaNormalizedRange.max; }
    bool IsInTheArea(double position) const { return AreaStartPercent() <= position && position <= AreaEndPercent(); }
};

} // namespace Tarvo::Velorun
