#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <string>

namespace Tarvo::Velorun {
class CarActor;
class CarMovementParameters;
} // namespace Tarvo::Velorun

namespace Tarvo::Velorun::Content {

// The physical build of a car model: body box, mass and four wheels. Looks are added elsewhere. The
// defaults are the player's car.
struct CarChassisSpec {
    std::string name;
    float mass = 1200.0f;
    Engine::Vector3 bodySize{1.8f, 0.55f, 4.2f};
    Engine::Vector3 bodyCenter{0.0f, 0.35f, 0.0f};
    float wheelRadius = 0.34f;
    // Wheel mounts: half the distance between left and right wheels, and between front and rear axles.
    float halfTrack = 0.8f;
    float halfWheelbase = 1.35f;
    float wheelMountHeight = -0.15f;
    Engine::Vector3 centerOfMass{0.0f, 0.05f, 0.05f};
    float targetPositionOffset = 8.0f;

    template <class F>
    void DescribeFields(F& f) {
        f("name", name);
        f("mass", mass);
        f("bodySize", bodySize);
        f("bodyCenter", bodyCenter);
        f("wheelRadius", wheelRadius);
        f("halfTrack", halfTrack);
        f("halfWheelbase", halfWheelbase);
        f("wheelMountHeight", wheelMountHeight);
        f("centerOfMass", centerOfMass);
        f("targetPositionOffset", targetPositionOffset);
    }
};

// Builds every racing car, the player's and the bots', from one spec: rigid body, collider, wheel
// colliders (rear-wheel drive, front steering), centre of mass and the car actor made by addActor.
class CarChassis {
public:
    using ActorFactory = std::function<CarActor*(Engine::GameObject* root)>;

    static Engine::GameObject* Build(const CarChassisSpec& spec, std::shared_ptr<CarMovementParameters> movementParameters,
                                     const ActorFactory& addActor);

    template <class Actor>
    static Engine::GameObject* Build(const CarChassisSpec& spec, std::shared_ptr<CarMovementParameters> movementParameters) {
        return Build(spec, std::move(movementParameters), [](Engine::GameObject* root) -> CarActor* { return root->AddComponent<Actor>(); });
    }
};

} // namespace Tarvo::Velorun::Content
