#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tarvo::Velorun {

// A local road frame not tied to a slice.
struct RoadSample {
    Engine::Vector3 position;
    Engine::Vector3 upwards = Engine::Vector3::up();
    Engine::Vector3 forward = Engine::Vector3::forward();

    Engine::Quaternion Rotation() const { return Engine::Quaternion::LookRotation(forward, upwards); }
    Engine::Matrix4x4 TRSMatrix() const { return Engine::Matrix4x4::TRS(position, Rotation(), Engine::Vector3::one()); }
};

} // namespace Tarvo::Velorun
