#pragma once

#include <string>

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// A named input of a controller with the value each animator starts with.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

const char* ToString(AnimatorControllerParameterType type);

} // namespace Engine
