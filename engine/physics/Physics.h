#pragma once

#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

// Scene queries and the layer collision matrix; queries go to PhysicsWorld::Current().
class Physics {
public:
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Every layer collides with every other again (tests).
    static void ResetLayerCollisions();
    // Changes whenever the matrix changes, so the world can refilter its pairs.
    static unsigned LayerCollisionVersion();

    // The nearest hit on colliders of the mask's layers; triggers count unless queryTriggers is false.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                        RaycastHit& hit, bool queryTriggers = true);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = LayerMask::Everything(), bool queryTriggers = true);

    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
};

} // namespace Engine
