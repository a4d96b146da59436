#pragma once

#include "src/core/BaseUpdatable.h"

#include "engine/math/Vector3.h"

namespace Tarvo::Animations {

// Spins its transform about a local axis after every frame.
class SimpleRotation : public BaseUpdatable {
public:
    Engine::Vector3 axis = Engine::Vector3::up();
    // Degrees per second.
    float speed = 90.0f;

    void UpdateObject(float deltaTime) override;

protected:
    IUpdater& UpdateSystem() override;
};

} // namespace Tarvo::Animations
