/*
 * Tuning data for shrinking debris, bound to JSON by the names given in DescribeFields.
 */
#pragma once

#include "engine/json/MathJsonTraits.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/Asset.h"
#include "src/core/FloatRange.h"
#include "src/core/GameJsonTraits.h"

namespace Tarvo::Velorun {

// How the parts of a broken obstacle shrink away.
class ObstaclePartsDownScaleAnimationParameters : public Engine::DataAsset {
public:
    // Seconds before shrinking begins; zero or less starts it directly in Awake.
    float animationStartDelay = 0.5f;
    // Each part draws its own duration from this range, so parts of one obstacle can vanish at
    // different moments.
    FloatRange downScaleAnimationTimeRange{0.4f, 0.8f};
    Engine::AnimationCurve downScaleAnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    template <class F>
    void DescribeFields(F& f) {
        f("animationStartDelay", animationStartDelay);
        f("downScaleAnimationTimeRange", downScaleAnimationTimeRange);
        f("downScaleAnimationCurve", downScaleAnimationCurve);
    }

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;
};

} // namespace Tarvo::Velorun
