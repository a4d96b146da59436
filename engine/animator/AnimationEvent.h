#pragma once

#include <string>

namespace Engine {

// A call to the handler named functionName when the clip's time passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

} // namespace Engine
