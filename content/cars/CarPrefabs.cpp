#include "content/cars/CarPrefabs.h"

#include "src/cars/PlayerCarActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/resources/Resources.h"

#include <array>

namespace Tarvo::Velorun::Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr float BodyMass = 1200.0f;
constexpr float WheelRadius = 0.34f;
const Vector3 BodySize{1.8f, 0.55f, 4.2f};
const Vector3 BodyCenter{0.0f, 0.35f, 0.0f};
// Front left, front right, rear left, rear right.
const std::array<Vector3, 4> WheelMounts{Vector3{-0.8f, -0.15f, 1.35f}, Vector3{0.8f, -0.15f, 1.35f},
                                         Vector3{-0.8f, -0.15f, -1.35f}, Vector3{0.8f, -0.15f, -1.35f}};

GameObject* Child(GameObject* parent, const char* name, const Vector3& localPosition) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

GameObject* BuildPlayerCar(const Engine::Prefab&) {
    auto parameters = Engine::Resources::Load<CarMovementParameters>(CarPrefabs::PlayerCarMovementParametersPath);
    if (!parameters) return nullptr;

    GameObject* root = GameObject::Create("PlayerCar");
    auto* body = root->AddComponent<Engine::Rigidbody>();
    body->SetMass(BodyMass);
    body->SetAngularDrag(0.5f);
    body->SetIsKinematic(true);
    auto* box = root->AddComponent<Engine::BoxCollider>();
    box->SetSize(BodySize);
    box->SetCenter(BodyCenter);

    std::array<Engine::WheelCollider*, 4> wheels{};
    for (size_t i = 0; i < WheelMounts.size(); ++i) {
        wheels[i] = Child(root, "Wheel", WheelMounts[i])->AddComponent<Engine::WheelCollider>();
        wheels[i]->SetRadius(WheelRadius);
        wheels[i]->SetSuspensionDistance(0.3f);
        // Stiff enough to carry the body under the extra road gravity at speed.
        wheels[i]->SetSuspensionSpring(Engine::JointSpring{90000.0f, 9000.0f, 0.5f});
    }

    auto* actor = root->AddComponent<PlayerCarActor>();
    actor->carBounds = Engine::Bounds(BodyCenter, BodySize);
    actor->centerOfMass = Child(root, "CenterOfMass", {0.0f, 0.05f, 0.05f})->transform();
    actor->targetPositionOffset = 8.0f;
    actor->wheelColliders.assign(wheels.begin(), wheels.end());
    actor->driveWheels = {wheels[2], wheels[3]};
    actor->turnWheels = {wheels[0], wheels[1]};
    actor->movementParameters = parameters;
    actor->carExplosionVFX = Child(root, "Explosion", Vector3::zero());
    actor->carExplosionVFX->SetActive(false);
    return root;
}

} // namespace

void CarPrefabs::RegisterAll() { Engine::Resources::RegisterPrefab(PlayerCarActor::PrefabPath, BuildPlayerCar); }

} // namespace Tarvo::Velorun::Content
