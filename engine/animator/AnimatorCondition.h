#pragma once

#include <string>

namespace Engine {

// If / IfNot test a bool (If also a trigger); the comparisons test an int or a float against the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

} // namespace Engine
