#pragma once

#include "engine/core/Behaviour.h"
#include "src/core/IUpdatable.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Tarvo::Velorun {

// Lets a falling object come to rest on the road: once it has dropped to the road under it, it stops
// there (kinematic) and its collider comes back on.
class StickableInGround : public Engine::Behaviour, public IRegisterableUpdatable {
public:
    float stickInPointYOffset = 0.0f;
    bool clampYPosition = true;
    Engine::Rigidbody* objectRigidbody = nullptr;
    Engine::Collider* colliderToToggle = nullptr;
    float groundHeight = 0.0f;

    bool IsRegistered() const override { return isRegistered; }
    void SetIsRegistered(bool registered) override { isRegistered = registered; }
    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool isRegistered = false;
};

} // namespace Tarvo::Velorun
