/*
 * Gives the three road surface detection choices fixed numbers, from 0.
 */
#pragma once

namespace Tarvo::Velorun {

enum class ERoadSurfaceDetectionMethodType : int { Automatic = 0, Flat = 1, Circular = 2 };

} // namespace Tarvo::Velorun
