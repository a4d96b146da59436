#pragma once

#include "src/vfx/VFXParameters.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Tarvo::VFX {

// Keeps an effect on a moving object, at an offset in that object's local space.
class FollowTransformParameters : public VFXParameters {
public:
    FollowTransformParameters() = default;
    FollowTransformParameters(Engine::Transform* target, const Engine::Vector3& localOffset)
        : transform(target), offset(localOffset) {}

    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 offset;

    // The offset placed by the followed transform; only meaningful while it is present.
    Engine::Vector3 TargetPositionToFollow() const { return transform->TransformPoint(offset); }
};

} // namespace Tarvo::VFX
