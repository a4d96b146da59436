#pragma once

namespace Tarvo {

// Small shared helpers for game code.
class Helpers {
public:
    // Widens (or narrows) a field of view tuned at one aspect ratio in proportion to the current one.
    static float ScaleCameraFovByCurrentAspect(float referenceFov, float referenceAspect, float currentAspect);
};

} // namespace Tarvo
