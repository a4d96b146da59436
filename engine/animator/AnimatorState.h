#pragma once

#include "engine/animator/AnimationClip.h"
#include "engine/animator/AnimatorStateTransition.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

// A named state playing one clip, with the transitions out of it in the order they are tried.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> motion;
    // A deque, so a transition being built stays put while more are added.
    std::deque<AnimatorStateTransition> transitions;

    AnimatorStateTransition& AddTransition(std::string destination) {
        transitions.push_back({});
        transitions.back().destinationState = std::move(destination);
        return transitions.back();
    }
};

} // namespace Engine
