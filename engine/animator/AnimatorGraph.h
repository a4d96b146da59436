#pragma once

#include "engine/animator/AnimatorController.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A controller checked and turned into indices, so an animator's frame compares numbers, not names.
// What cannot work is reported once here and left out: a transition to an unknown state, a condition
// on an unknown parameter or one its type cannot answer, a transition with neither condition nor exit
// time (it would fire every frame), a second state or parameter of a name already taken.
class AnimatorGraph {
public:
    struct Condition {
        int parameter = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int destination = -1;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
    };
    struct State {
        const AnimatorState* source = nullptr;
        std::vector<Transition> transitions;
    };

    // `context` names the animator in error lines.
    static AnimatorGraph Build(const AnimatorController& controller, std::string_view context);

    const std::vector<State>& states() const { return graphStates; }
    // -1 when the controller has no states.
    int defaultState() const { return defaultIndex; }
    int FindState(std::string_view name) const;

private:
    std::vector<State> graphStates;
    int defaultIndex = -1;
};

} // namespace Engine
