/*
 * Builds the plain description of a state machine: each add call appends an entry and returns a
 * reference for the caller to fill in. Names are not checked here; duplicates are reported when
 * the graph is built.
 */
#include "engine/animator/AnimatorController.h"

#include <utility>

namespace Engine {

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    controllerParameters.push_back({});
    controllerParameters.back().name = std::move(name);
    controllerParameters.back().type = type;
    return controllerParameters.back();
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    controllerStates.push_back({});
    controllerStates.back().name = std::move(name);
    controllerStates.back().motion = std::move(clip);
    return controllerStates.back();
}

const std::string& AnimatorController::defaultState() const {
    // Decided on each call, so until a name is set the first state added is the default; with no
    // states the result is empty.
    if (defaultStateName.empty() && !controllerStates.empty()) return controllerStates.front().name;
    return defaultStateName;
}

} // namespace Engine
