#pragma once

namespace Engine {

// Tyre grip. The raycast wheels use extremumValue * stiffness as the friction coefficient of the
// contact; the slip values are kept for tuning data.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
};

} // namespace Engine
