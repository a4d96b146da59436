#pragma once

namespace Engine {

// Everything but Discrete sweeps the body through the step so fast bodies do not pass through thin ground.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

} // namespace Engine
