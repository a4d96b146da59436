/*
 * Scales linearly: 60 tuned at aspect 1.5 becomes 80 at 2.
 */
#include "src/core/Helpers.h"

namespace Tarvo {

float Helpers::ScaleCameraFovByCurrentAspect(float referenceFov, float referenceAspect, float currentAspect) {
    return currentAspect / referenceAspect * referenceFov;
}

} // namespace Tarvo
