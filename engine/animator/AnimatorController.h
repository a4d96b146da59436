#pragma once

#include "engine/animator/AnimatorControllerParameter.h"
#include "engine/animator/AnimatorState.h"

#include <deque>
#include <memory>
#include <string>

namespace Engine {

// The state machine an animator runs: states with their clips and transitions, and the parameters the
// transitions test. Plain data built in code and shared; each animator keeps its own parameter values.
class AnimatorController {
public:
    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);

    // The first state added unless set.
    const std::string& defaultState() const;
    void SetDefaultState(std::string name) { defaultStateName = std::move(name); }

    // Deques, so references handed out while building stay valid.
    const std::deque<AnimatorControllerParameter>& parameters() const { return controllerParameters; }
    const std::deque<AnimatorState>& states() const { return controllerStates; }

private:
    std::deque<AnimatorControllerParameter> controllerParameters;
    std::deque<AnimatorState> controllerStates;
    std::string defaultStateName;
};

} // namespace Engine
