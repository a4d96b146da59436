/*
 * Forwards the two camera accessors to the current instance of their class, caching nothing here.
 */
#include "src/core/The.h"

#include "src/camera/CameraAnimator.h"
#include "src/camera/CameraBlur.h"

namespace Tarvo {

Velorun::CameraAnimator* The::CameraAnimator() { return Velorun::CameraAnimator::Current(); }
Velorun::CameraBlur* The::CameraBlur() { return Velorun::CameraBlur::Current(); }

} // namespace Tarvo
