#pragma once

#include "engine/animator/AnimatorCondition.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Leaves its state for the destination once every condition holds and, with an exit time, once the
// state has played that far (in clip lengths: 1 is the clip's end, 2 the end of a loop's second pass).
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;

    AnimatorStateTransition& AddCondition(std::string parameter, AnimatorConditionMode mode, float threshold = 0.0f) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorStateTransition& SetExitTime(float normalizedTime = 1.0f) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

} // namespace Engine
