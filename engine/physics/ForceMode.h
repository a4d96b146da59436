#pragma once

namespace Engine {

// Force and Acceleration act over the step; Impulse and VelocityChange at once. Acceleration and
// VelocityChange ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

} // namespace Engine
