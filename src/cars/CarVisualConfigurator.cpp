/*
 * Swaps the visible parts of a car one slot at a time, each new part taking over the parent and
 * local pose of the old one. On a real car a new body also feeds the effects and, through a
 * coroutine, the physics; a preview stops at the visuals. SetCar must come before ApplySkin, and a
 * new body needs its skin applied again because SetCar does not paint it.
 */
#include "src/cars/CarVisualConfigurator.h"

#include "src/cars/CarActor.h"
#include "src/cars/CarBody.h"
#include "src/cars/CarSkinMaterial.h"
#include "src/cars/CarTrigger.h"
#include "src/cars/WheelModelFollower.h"
#include "src/core/CoroutinesHolder.h"
#include "src/cars/CarObstacleBounds.h"
#include "src/progression/CarNeon.h"
#include "src/progression/CarSkin.h"
#include "src/progression/CarTire.h"
#include "src/cars/CarNeonHandler.h"
#include "src/cars/ParticlesHandlerByCarSpeed.h"
#include "src/cars/TrailLifetimeByCarSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

namespace Tarvo::Velorun {

namespace {

// What the coroutine needs across its one frame wait, held as refs so that each can be tested
// again afterwards.
struct BodyBinding {
    Engine::Ref<CarActor> actor;
    Engine::Ref<CarBody> body;
};

// The body's trigger and obstacle bounds replace the car's at once; the rigid body is rebuilt a frame later,
// once the old body is gone, so it is made around the new body's colliders.
Engine::Routine BindBodyToActor(BodyBinding binding) {
    binding.actor->UseContactVolume(binding.body->Trigger);
    binding.actor->UseObstacleBounds(binding.body->CarObstacleBounds);
    co_await Engine::NextFrame();
    // Either may have been destroyed during the wait, for example the body by another SetCar,
    // which starts a binding of its own.
    if (!binding.actor || !binding.body) co_return;
    binding.actor->RecreateRigidBody();
    if (binding.body->CenterOfMass) binding.actor->SetCenterOfMass(binding.body->CenterOfMass);
}

// Those of a body just replaced are gone: keep only the live parts, then add the new body's.
template <class Part>
void TakeLiveParts(std::vector<Engine::Ref<Part>>& parts, const Engine::GameObject& body) {
    std::erase_if(parts, [](const Engine::Ref<Part>& part) { return !part; });
    for (Part* part : body.GetComponentsInChildren<Part>(true)) parts.emplace_back(part);
}

// CarBody has to survive in a preview as well, since ApplyPaint finds the detail levels through
// it.
bool IsVisual(const Engine::Component* component) {
    return dynamic_cast<const Engine::Transform*>(component) || dynamic_cast<const CarBody*>(component) ||
           dynamic_cast<const Engine::MeshFilter*>(component) || dynamic_cast<const Engine::MeshRenderer*>(component);
}

} // namespace

// The slot is passed by reference and updated here, so callers need not store the result. The old
// part goes before the template is loaded: if loading fails the slot stays empty, and the next
// call starts from fallbackParent with unit scale.
Engine::GameObject* CarVisualConfigurator::SpawnObjectInstead(Engine::Ref<Engine::GameObject>& current,
                                                               const std::string& templatePath,
                                                               Engine::Transform* fallbackParent) {
    Engine::Transform* parent = fallbackParent;
    Engine::Vector3 localPosition;
    Engine::Quaternion localRotation;
    Engine::Vector3 localScale = Engine::Vector3::one();
    if (Engine::GameObject* old = current.Get()) {
        // The pose has to be read before the old part is destroyed.
        parent = old->transform()->parent();
        localPosition = old->transform()->localPosition();
        localRotation = old->transform()->localRotation();
        localScale = old->transform()->localScale();
        Engine::World::Destroy(old);
        current = nullptr;
    }
    auto prefab = Engine::Resources::Load<Engine::Prefab>(templatePath);
    if (!prefab) return nullptr;
    Engine::GameObject* instance = Engine::Instantiate(prefab, parent);
    if (!instance) return nullptr;
    instance->transform()->SetLocalPosition(localPosition);
    instance->transform()->SetLocalRotation(localRotation);
    instance->transform()->SetLocalScale(localScale);
    current = instance;
    return instance;
}

void CarVisualConfigurator::StripBehaviours(Engine::GameObject& body) {
    for (Engine::Component* component : body.GetComponentsInChildren<Engine::Component>(true))
        if (!IsVisual(component)) Engine::World::Destroy(component);
}

// ApplyTire pairs these by index with the actor's wheelColliders, so both must keep the same
// order.
std::array<Engine::Ref<Engine::GameObject>*, 4> CarVisualConfigurator::Tires() {
    return {&tireForwardLeft, &tireForwardRight, &tireBackLeft, &tireBackRight};
}

void CarVisualConfigurator::SetCar(const CarTier& car) {
    // Recorded before the body is spawned, so after a failed load ApplySkin does not throw; it
    // finds no body and paints nothing.
    m_CurrentCarDef = car;
    Engine::GameObject* body = SpawnObjectInstead(carBody, car.CarBodyPath(), transform());
    if (!body) return;
    // Returns before the effects and the binding, which need the parts that stripping removes.
    if (visualOnly) {
        StripBehaviours(*body);
        return;
    }
    HandOverEffects(*body);
    CarActor* actor = GetComponent<CarActor>();
    CarBody* carBodyComponent = body->GetComponent<CarBody>();
    if (!actor || !carBodyComponent) return;
    CoroutinesHolder::StartCoroutineST<BodyBinding>(BindBodyToActor, BodyBinding{actor, carBodyComponent});
}

void CarVisualConfigurator::HandOverEffects(Engine::GameObject& body) {
    if (trailHandler) TakeLiveParts(trailHandler->Trails, body);
    if (particlesHandler) TakeLiveParts(particlesHandler->Particles, body);
}

void CarVisualConfigurator::ApplySkin(const CarSkin& skin) {
    if (!m_CurrentCarDef) throw std::logic_error("ApplySkin needs a car set first");
    // A body that keeps its own paint has no slots to paint: there is no skin to look for.
    if (m_CurrentCarDef->BaseMaterialIndices.empty()) return;
    // A skin whose paint does not load leaves the body as it is.
    if (auto paint = Engine::Resources::Load<CarSkinMaterial>(skin.bodyMaterial)) ApplyPaint(paint->Material());
}

// An index selects a mesh renderer within a detail level, counting inactive ones, and not a
// material on a renderer. The levels must therefore list their renderers in matching order. An
// index past the end is skipped: 0 and 2 on a level with two renderers paint only the first.
void CarVisualConfigurator::ApplyPaint(const std::shared_ptr<Engine::Material>& paint) {
    const CarBody* body = carBody ? carBody->GetComponent<CarBody>() : nullptr;
    if (!body || !body->CarBodyLODs || !m_CurrentCarDef) return;
    for (int i = 0; i < body->CarBodyLODs->childCount(); ++i) {
        const auto slots = body->CarBodyLODs->GetChild(i)->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true);
        for (int index : m_CurrentCarDef->BaseMaterialIndices)
            if (index >= 0 && index < static_cast<int>(slots.size())) slots[static_cast<size_t>(index)]->SetSharedMaterial(paint);
    }
}

void CarVisualConfigurator::ApplyTire(const CarTire& tire) {
    const CarActor* actor = visualOnly ? nullptr : GetComponent<CarActor>();
    const auto tires = Tires();
    for (size_t i = 0; i < tires.size(); ++i) {
        Engine::Transform* fallback = transform();
        // Used only while the tire slot is empty; a replaced tire keeps its old parent. A wheel
        // without a matching collider goes under the car itself.
        if (actor && i < actor->wheelColliders.size()) fallback = actor->wheelColliders[i]->transform();
        Engine::GameObject* model = SpawnObjectInstead(*tires[i], tire.tirePrefab, fallback);
        if (!model || visualOnly || !model->transform()->parent()) continue;
        // The collider is looked up on the actual parent, which covers both a first tire and a
        // replacement. Each model is a new instance, so it needs its own follower.
        if (auto* wheel = model->transform()->parent()->gameObject()->GetComponent<Engine::WheelCollider>())
            model->AddComponent<WheelModelFollower>()->SetWheelCollider(wheel);
    }
}

void CarVisualConfigurator::ApplyNeon(const CarNeon& neon) {
    // An empty path means no neon, so the old glow is removed here without trying to load a
    // template.
    if (neon.neonPrefab.empty()) {
        if (currentNeon) Engine::World::Destroy(currentNeon.Get());
        currentNeon = nullptr;
        return;
    }
    Engine::GameObject* glow = SpawnObjectInstead(currentNeon, neon.neonPrefab, transform());
    // The handler must get the new renderer on every swap, because the old one goes with the old
    // glow. This also records the new material's alpha as the starting point of the fade.
    if (!visualOnly && glow && carNeonHandler) carNeonHandler->SetNeonRend(glow->GetComponentInChildren<Engine::MeshRenderer>(true));
}

} // namespace Tarvo::Velorun
