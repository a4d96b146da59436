/*
 * Carries what a ray query reports back about the surface it struck.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

} // namespace Engine
