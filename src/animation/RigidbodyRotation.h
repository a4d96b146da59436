#pragma once

#include "src/core/BaseUpdatable.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvo::Animations {

// Turns a body every physics step by Euler angles axis x speed per second, so it pushes what it meets.
class RigidbodyRotation : public BaseUpdatable {
public:
    Engine::Ref<Engine::Rigidbody> m_Rigidbody;
    Engine::Vector3 axis = Engine::Vector3::up();
    float speed = 90.0f;

    void UpdateObject(float deltaTime) override;

protected:
    IUpdater& UpdateSystem() override;
};

} // namespace Tarvo::Animations
