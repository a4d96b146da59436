/*
 * Numbers the fog falloff kinds from 1, so zero names no mode.
 */
#pragma once

namespace Tarvo::Velorun {

enum class FogMode : int { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

} // namespace Tarvo::Velorun
