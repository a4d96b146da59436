#pragma once

#include "src/core/FloatRange.h"
#include "src/core/GameJsonTraits.h"

#include "engine/json/MathJsonTraits.h"
#include "engine/math/AnimationCurve.h"

namespace Tarvo::Velorun {

// Minimum speed of a bot behind the player, as a share of the player's speed over the gap between them.
struct SpeedTuningOverDistanceToPlayerParameters {
    FloatRange DistanceToPlayerCarRange{5.0f, 60.0f};
    FloatRange PercentOfPlayerCarSpeedOverDistanceToPlayer{0.8f, 1.1f};
    Engine::AnimationCurve BotCarSpeedFactorChangingOverDistanceToPlayerCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    template <class F>
    void DescribeFields(F& f) {
        f("DistanceToPlayerCarRange", DistanceToPlayerCarRange);
        f("PercentOfPlayerCarSpeedOverDistanceToPlayer", PercentOfPlayerCarSpeedOverDistanceToPlayer);
        f("BotCarSpeedFactorChangingOverDistanceToPlayerCurve", BotCarSpeedFactorChangingOverDistanceToPlayerCurve);
    }
};

} // namespace Tarvo::Velorun
