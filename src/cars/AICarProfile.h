#pragma once

#include "src/cars/CarMovementParameters.h"
#include "src/core/FloatRange.h"
#include "src/core/GameJsonTraits.h"

#include "engine/json/MathJsonTraits.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun {

// How one bot drives: its top-speed boost along the track and its movement parameters. Read inline
// from the AI tuning asset or from its own asset ("AIProfiles/..."); the movement parameters are named
// by resource path.
class AICarProfile : public Engine::DataAsset {
public:
    FloatRange maxSpeedBoostPercentRangeAtTheStart{1.0f, 1.0f};
    FloatRange maxSpeedBoostPercentRangeAtTheEnd{1.0f, 1.0f};
    Engine::AnimationCurve maxSpeedBoostChangeOverCourseOfTheTrack = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::string movementParametersPath;
    std::shared_ptr<CarMovementParameters> movementParameters;

    template <class F>
    void DescribeFields(F& f) {
        f("maxSpeedBoostPercentRangeAtTheStart", maxSpeedBoostPercentRangeAtTheStart);
        f("maxSpeedBoostPercentRangeAtTheEnd", maxSpeedBoostPercentRangeAtTheEnd);
        f("maxSpeedBoostChangeOverCourseOfTheTrack", maxSpeedBoostChangeOverCourseOfTheTrack);
    }

    // A profile is usable only with its movement parameters; a missing asset is reported with its path.
    bool IsValid() const { return movementParameters != nullptr; }

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;
};

} // namespace Tarvo::Velorun
