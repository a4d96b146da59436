#pragma once

namespace Engine {

// A suspension spring: spring in N/m, damper in N*s/m, targetPosition 0 (fully extended) to 1
// (fully compressed) is where the spring rests.
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

} // namespace Engine
