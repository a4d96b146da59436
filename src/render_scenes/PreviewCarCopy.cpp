/*
 * Turns the playable car prefab into a display model inside a render scene. Spawn first switches
 * off its behaviours and physics motion, then finds or adds the configurator, gives it wheel
 * mounts and lets it build the tier's body. The render layer comes last. The caller gets the
 * configurator to dress the car further.
 */
#include "src/render_scenes/PreviewCarCopy.h"

#include "src/cars/CarActor.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/core/ObjectExtensions.h"
#include "src/level/Constants.h"
#include "src/render_scenes/SingleObjectRenderScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/resources/Resources.h"

#include <array>

namespace Tarvo::Velorun {

namespace {

// Empty wheel mounts under the car's wheel colliders, for the wheel models to take their place.
void AddWheelPlaceholders(CarVisualConfigurator& configurator) {
    const CarActor* actor = configurator.GetComponent<CarActor>();
    if (!actor) return;
    const std::array<Engine::Ref<Engine::GameObject>*, 4> tires{&configurator.tireForwardLeft, &configurator.tireForwardRight,
                                                                &configurator.tireBackLeft, &configurator.tireBackRight};
    // Mounts and colliders are paired by index, in the order front left, front right, back left,
    // back right. With two colliders, just the front mounts are made.
    for (size_t i = 0; i < tires.size() && i < actor->wheelColliders.size(); ++i) {
        // A wheel the prefab already has is kept.
        if (*tires[i]) continue;
        Engine::GameObject* mount = Engine::GameObject::Create("WheelModel");
        // False keeps the mount's local pose, so a new mount sits at the collider's own origin.
        mount->transform()->SetParent(actor->wheelColliders[i]->transform(), false);
        *tires[i] = mount;
    }
}

} // namespace

CarVisualConfigurator* PreviewCarCopy::Spawn(SingleObjectRenderScene& scene, const CarTier& tier, int layer) {
    Engine::GameObject* car = scene.Spawn(Engine::Resources::Load<Engine::Prefab>(Constants::PlayerCarPath));
    if (!car) return nullptr;
    // True includes inactive children, which could otherwise wake up later with their scripts
    // running. A configurator from the prefab is disabled too, but its methods can still be called
    // directly.
    for (Engine::Behaviour* behaviour : car->GetComponentsInChildren<Engine::Behaviour>(true)) behaviour->SetEnabled(false);
    // Kinematic bodies are not moved by gravity or forces, so the car stays where it was put.
    for (Engine::Rigidbody* body : car->GetComponentsInChildren<Engine::Rigidbody>(true)) body->SetIsKinematic(true);

    CarVisualConfigurator* configurator = car->GetComponentInChildren<CarVisualConfigurator>(true);
    if (!configurator) configurator = car->AddComponent<CarVisualConfigurator>();
    // Set before SetCar, so that the flag is in place when the body is built.
    configurator->visualOnly = true;
    AddWheelPlaceholders(*configurator);
    configurator->SetCar(tier);
    // Last, so that parts added while building the body are on the layer as well.
    Extensions::SetLayerForAllInChildAndParent(*configurator->gameObject(), layer);
    return configurator;
}

} // namespace Tarvo::Velorun
