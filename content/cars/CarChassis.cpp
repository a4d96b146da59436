#include "content/cars/CarChassis.h"

#include "content/cars/CarChassisParameters.h"

#include "src/cars/CarActor.h"
#include "src/cars/CarTrigger.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/level/GameLayers.h"
#include "src/cars/CarNeonHandler.h"
#include "src/cars/ParticlesHandlerByCarSpeed.h"
#include "src/cars/TrailLifetimeByCarSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <array>

namespace Tarvo::Velorun::Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;


GameObject* Child(GameObject* parent, const char* name, const Vector3& localPosition) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

// The visual configurator with the effects it hands the body's parts to: trails that stretch with speed,
// speed particles above a speed and a neon glow that fades as the car leaves the road.
void AddLooks(GameObject* root, CarActor* actor, const CarChassisParameters& parameters) {
    auto* looks = root->AddComponent<CarVisualConfigurator>();
    // On a child of their own: a particle handler given nothing would take every system under its object,
    // effects parented to the car included.
    GameObject* effects = Child(root, "CarEffects", Vector3::zero());
    auto* trails = effects->AddComponent<VFX::TrailLifetimeByCarSpeed>();
    trails->car = actor;
    trails->timeToSpeedCurve = parameters.TrailTimeOverSpeed;
    looks->trailHandler = trails;
    auto* particles = effects->AddComponent<VFX::ParticlesHandlerByCarSpeed>();
    particles->car = actor;
    particles->SpeedThreshold = parameters.SpeedParticlesThreshold;
    looks->particlesHandler = particles;
    auto* neon = effects->AddComponent<VFX::CarNeonHandler>();
    neon->Car = actor;
    neon->heightToAlphaCurve = parameters.NeonAlphaOverHeight;
    looks->carNeonHandler = neon;
}

} // namespace

GameObject* CarChassis::Build(const CarChassisSpec& spec, std::shared_ptr<CarMovementParameters> movementParameters,
                              const ActorFactory& addActor) {
    if (!movementParameters) return nullptr;
    const CarChassisParameters& parameters = CarChassisParameters::Instance();
    GameObject* root = GameObject::Create(spec.name);
    auto* body = root->AddComponent<Engine::Rigidbody>();
    body->SetMass(spec.mass);
    body->SetAngularDrag(parameters.AngularDrag);
    body->SetIsKinematic(true);
    auto* box = root->AddComponent<Engine::BoxCollider>();
    box->SetSize(spec.bodySize);
    box->SetCenter(spec.bodyCenter);

    // Front left, front right, rear left, rear right.
    const std::array<Vector3, 4> mounts{Vector3{-spec.halfTrack, spec.wheelMountHeight, spec.halfWheelbase},
                                        Vector3{spec.halfTrack, spec.wheelMountHeight, spec.halfWheelbase},
                                        Vector3{-spec.halfTrack, spec.wheelMountHeight, -spec.halfWheelbase},
                                        Vector3{spec.halfTrack, spec.wheelMountHeight, -spec.halfWheelbase}};
    // Scaled with the mass, so every model carries its body under the extra road gravity at speed.
    const float stiffness = parameters.SpringPerKilogram * spec.mass;
    std::array<Engine::WheelCollider*, 4> wheels{};
    for (size_t i = 0; i < mounts.size(); ++i) {
        wheels[i] = Child(root, "Wheel", mounts[i])->AddComponent<Engine::WheelCollider>();
        wheels[i]->SetRadius(spec.wheelRadius);
        wheels[i]->SetSuspensionDistance(parameters.SuspensionDistance);
        wheels[i]->SetSuspensionSpring(
            Engine::JointSpring{stiffness, stiffness * parameters.DamperPerSpring, parameters.SpringTargetPosition});
    }

    CarActor* actor = addActor(root);
    actor->carBounds = Engine::Bounds(spec.bodyCenter, spec.bodySize);
    actor->centerOfMass = Child(root, "CenterOfMass", spec.centerOfMass)->transform();
    actor->targetPositionOffset = spec.targetPositionOffset;
    actor->wheelColliders.assign(wheels.begin(), wheels.end());
    actor->driveWheels = {wheels[2], wheels[3]};
    actor->turnWheels = {wheels[0], wheels[1]};
    actor->movementParameters = std::move(movementParameters);
    actor->carExplosionVFX = Child(root, "Explosion", Vector3::zero());
    actor->carExplosionVFX->SetActive(false);

    // Contacts with obstacles and other cars reach the actor through this volume until a visual body
    // brings its own.
    GameObject* triggerObject = Child(root, "Trigger", Vector3::zero());
    triggerObject->SetLayer(GameLayers::CarTrigger);
    auto* trigger = triggerObject->AddComponent<Engine::BoxCollider>();
    trigger->SetCenter(spec.bodyCenter);
    // Exactly the body: a car that misses an obstacle by a hair is not punished for it.
    trigger->SetSize(spec.bodySize);
    trigger->SetIsTrigger(true);
    actor->UseContactVolume(triggerObject->AddComponent<CarTrigger>());
    AddLooks(root, actor, parameters);
    return root;
}

} // namespace Tarvo::Velorun::Content
