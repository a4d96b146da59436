#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

// The contact of a grounded wheel. force is the suspension force in N; sidewaysSlip is the sideways
// speed of the tyre over the ground in m/s; forwardSlip is the share of grip lost to sliding (0..1).
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

} // namespace Engine
