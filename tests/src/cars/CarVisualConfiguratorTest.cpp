/*
 * Dresses cars with bodies, skins, wheels and neon and checks what ends up in the scene. Preview
 * makes a configurator for display only, while RaceCar takes the one on the player's car, where
 * the parts must also be bound to physics, triggers and effects. Tier, Skin, Tire and Neon build
 * the small definitions that are passed in. A body has to be set before a skin is applied; wheels
 * and neon also work without one. Some changes are complete only after the next frame, so several
 * tests run one before they look.
 */
#include "src/cars/CarVisualConfigurator.h"

#include "content/cars/CarBodies.h"
#include "src/cars/CarBody.h"
#include "src/cars/CarSkinMaterial.h"
#include "src/cars/CarTrigger.h"
#include "src/cars/WheelModelFollower.h"
#include "src/cars/CarObstacleBounds.h"
#include "src/progression/CarNeon.h"
#include "src/progression/CarSkin.h"
#include "src/progression/CarTire.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"

#include "src/cars/CarNeonHandler.h"
#include "src/cars/ParticlesHandlerByCarSpeed.h"
#include "src/cars/TrailLifetimeByCarSpeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace CarTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Tarvo::Velorun::CarBody;
using Tarvo::Velorun::CarNeon;
using Tarvo::Velorun::CarSkin;
using Tarvo::Velorun::CarSkinMaterial;
using Tarvo::Velorun::CarTier;
using Tarvo::Velorun::CarTire;
using Tarvo::Velorun::CarTrigger;
using Tarvo::Velorun::CarVisualConfigurator;

// By default only slot 1 of each detail level may take the skin; an empty list means the body
// keeps its own paint.
CarTier Tier(const std::string& body, std::vector<int> skinSlots = {1}) {
    CarTier tier;
    tier.carAssetName = body;
    tier.BaseMaterialIndices = std::move(skinSlots);
    return tier;
}

CarSkin Skin(const std::string& material) {
    CarSkin skin;
    skin.bodyMaterial = material;
    return skin;
}

CarTire Tire(const std::string& prefab) {
    CarTire tire;
    tire.tirePrefab = prefab;
    return tire;
}

CarNeon Neon(const std::string& prefab) {
    CarNeon neon;
    neon.neonPrefab = prefab;
    return neon;
}

// The materials of every detail level's slots, level after level.
std::vector<std::shared_ptr<Engine::Material>> SlotMaterials(const CarVisualConfigurator& configurator) {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    // The body is looked up at each call, because SetCar replaces the object and an earlier
    // pointer would refer to the old one.
    const CarBody* body = configurator.carBody->GetComponent<CarBody>();
    // Hidden detail levels are included, and the order stays the same between calls on one body,
    // so two results can be compared index by index.
    for (int i = 0; i < body->CarBodyLODs->childCount(); ++i)
        for (auto* renderer : body->CarBodyLODs->GetChild(i)->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
            materials.push_back(renderer->sharedMaterial());
    return materials;
}

class CarVisualConfiguratorTest : public CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        // The base fixture registers the car prefabs; the bodies that Tier names are registered
        // here in addition.
        Tarvo::Velorun::Content::CarBodies::RegisterAll();
    }

    CarVisualConfigurator* Preview() {
        auto* preview = GameObject::Create("Preview")->AddComponent<CarVisualConfigurator>();
        // The flag is set before the first SetCar, since it decides whether the new body is
        // stripped down to its visuals.
        preview->visualOnly = true;
        return preview;
    }

    PlayerCarActor* RaceCar() {
        PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(600.0f, 12.0f), 20.0f);
        // Only set when the car was made, so tests check the returned car before they touch the
        // configurator.
        if (car) configurator = car->GetComponent<CarVisualConfigurator>();
        return car;
    }

    CarVisualConfigurator* configurator = nullptr;
};

TEST_F(CarVisualConfiguratorTest, PreviewBodyKeepsOnlyItsCarBodyAndVisuals) {
    CarVisualConfigurator* preview = Preview();
    preview->SetCar(Tier("Comet_T2"));
    ASSERT_TRUE(preview->carBody);
    // The frame gives removals that wait for the end of a frame time to happen before the
    // components are listed.
    RunFrames(1);
    GameObject* body = preview->carBody.Get();
    EXPECT_EQ(body->transform()->parent(), preview->transform());
    EXPECT_NE(body->GetComponent<CarBody>(), nullptr);
    EXPECT_FALSE(body->GetComponentsInChildren<Engine::MeshRenderer>(true).empty());
    for (Engine::Component* component : body->GetComponentsInChildren<Engine::Component>(true)) {
        // This is a list of what may stay, so a kind of component added to the body prefab later
        // fails here unless it is visual. Inactive children are searched as well.
        const bool visual = dynamic_cast<Engine::Transform*>(component) || dynamic_cast<CarBody*>(component) ||
                            dynamic_cast<Engine::MeshFilter*>(component) || dynamic_cast<Engine::MeshRenderer*>(component);
        EXPECT_TRUE(visual) << component->gameObject()->name();
    }
    EXPECT_EQ(body->GetComponentInChildren<CarTrigger>(true), nullptr);
    EXPECT_EQ(body->GetComponentInChildren<Engine::BoxCollider>(true), nullptr);
}

TEST_F(CarVisualConfiguratorTest, ANewBodyTakesThePlaceOfTheOldOne) {
    CarVisualConfigurator* preview = Preview();
    preview->SetCar(Tier("Pebble_T1"));
    // The reference turns false once its object is destroyed, which is how the test sees that the
    // old body is gone.
    Engine::Ref<GameObject> first = preview->carBody;
    // The old body is moved to a place of its own, so the check below can tell a position taken
    // over from it from a default one.
    first->transform()->SetLocalPosition({0.0f, 0.5f, 1.0f});
    preview->SetCar(Tier("Nova_T4"));
    RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(preview->carBody);
    EXPECT_EQ(preview->carBody->name(), "Nova_T4");
    EXPECT_TRUE(Vector3::Distance(preview->carBody->transform()->localPosition(), {0.0f, 0.5f, 1.0f}) < 1e-5f);
    EXPECT_EQ(preview->currentCarDef()->carAssetName, "Nova_T4");
}

TEST_F(CarVisualConfiguratorTest, RaceCarBindsTheBodyAndRebuildsItsRigidBodyTheNextFrame) {
    PlayerCarActor* car = RaceCar();
    ASSERT_NE(car, nullptr);
    configurator->SetCar(Tier("Viper_T3"));
    ASSERT_TRUE(configurator->carBody);
    CarBody* body = configurator->carBody->GetComponent<CarBody>();
    ASSERT_NE(body, nullptr);
    // Trigger and obstacle bounds are bound to the car within SetCar itself, so no frame is needed
    // before these checks.
    EXPECT_EQ(body->Trigger->carActor(), car);
    EXPECT_TRUE(body->Trigger->IsPlayer());
    EXPECT_EQ(body->CarObstacleBounds->Car(), car);

    Engine::Ref<Engine::Rigidbody> before = car->Rigidbody();
    // The old centre of mass is still in use here. The rigid body is replaced in the next frame,
    // so code that runs right after SetCar must not keep the pointer it gets from the car.
    EXPECT_NE(car->centerOfMass, body->CenterOfMass);
    RunFrames(1);
    EXPECT_FALSE(before);
    ASSERT_NE(car->Rigidbody(), nullptr);
    EXPECT_EQ(car->centerOfMass, body->CenterOfMass);
    EXPECT_TRUE(Vector3::Distance(car->Rigidbody()->centerOfMass(), body->CenterOfMass->localPosition()) < 1e-5f);
    // The trigger's collider has to belong to the new rigid body, or its contacts would not be
    // reported for this car.
    EXPECT_EQ(body->Trigger->GetComponent<Engine::BoxCollider>()->attachedRigidbody(), car->Rigidbody());
}

// The car's effects work on the body it wears: a new body's trails and speed particles replace the old
// ones, and the neon handler fades the neon now under the car.
TEST_F(CarVisualConfiguratorTest, RaceCarHandsItsEffectsTheBodysTrailsParticlesAndNeon) {
    PlayerCarActor* car = RaceCar();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(configurator->trailHandler && configurator->particlesHandler && configurator->carNeonHandler);
    for (const char* body : {"Viper_T3", "Comet_T1"}) {
        SCOPED_TRACE(body);
        configurator->SetCar(Tier(body));
        RunFrames(1);
        // Counts only references whose objects still exist, so leftover entries of the previous
        // body do not matter. The check on back() then makes sure that the newest entry belongs to
        // the current body.
        const auto live = [](const auto& list) { return std::count_if(list.begin(), list.end(), [](const auto& ref) { return bool(ref); }); };
        const auto trails = configurator->carBody->GetComponentsInChildren<Engine::TrailRenderer>();
        ASSERT_EQ(trails.size(), 2u);
        EXPECT_EQ(live(configurator->trailHandler->Trails), 2);
        EXPECT_EQ(configurator->trailHandler->Trails.back().Get(), trails.back());
        const auto systems = configurator->carBody->GetComponentsInChildren<Engine::ParticleSystem>();
        ASSERT_EQ(systems.size(), 1u);
        EXPECT_EQ(live(configurator->particlesHandler->Particles), 1);
        EXPECT_EQ(configurator->particlesHandler->Particles.back().Get(), systems.front());
    }
    // The neon is applied after both body changes, and the handler must then point at the renderer
    // inside this neon object.
    configurator->ApplyNeon(Neon("Neons/CyanGlow"));
    ASSERT_TRUE(configurator->currentNeon);
    EXPECT_EQ(configurator->carNeonHandler->NeonRend(), configurator->currentNeon->GetComponentInChildren<Engine::MeshRenderer>());
}

TEST_F(CarVisualConfiguratorTest, SkinPaintsOnlyTheListedSlots) {
    auto red = Engine::Resources::Load<CarSkinMaterial>("Materials/Skins/FactoryRed");
    ASSERT_NE(red, nullptr);
    struct Case {
        std::vector<int> slots;
        std::vector<bool> painted;  // per slot of a level: trim, paint, lamps
    };
    // Slot 7 does not exist on a level with three slots, so it must be passed over without
    // painting anything. The empty list likewise leaves each slot alone.
    for (const Case& c : {Case{{1}, {false, true, false}}, Case{{}, {false, false, false}}, Case{{0, 1}, {true, true, false}},
                          Case{{7}, {false, false, false}}}) {
        CarVisualConfigurator* preview = Preview();
        preview->SetCar(Tier("Dart_T2", c.slots));
        // Taken after SetCar and before ApplySkin, so it holds the materials the body came with.
        const auto before = SlotMaterials(*preview);
        preview->ApplySkin(Skin("Materials/Skins/FactoryRed"));
        const auto after = SlotMaterials(*preview);
        ASSERT_EQ(after.size(), before.size());
        // The pattern of three repeats for each detail level, so the total has to be a multiple of
        // three.
        ASSERT_EQ(after.size() % c.painted.size(), 0u);
        for (size_t i = 0; i < after.size(); ++i) {
            // With three slots per level, index 4 gives 4 % 3 = 1, the paint slot of the second
            // level.
            const bool painted = c.painted[i % c.painted.size()];
            // Shared pointers compare by identity, so a painted slot must use the skin's own
            // material and not a copy, and an unpainted slot must keep the very object it had.
            EXPECT_EQ(after[i], painted ? red->Material() : before[i]) << "slot " << i << " of " << c.slots.size() << " listed";
        }
    }
}

TEST_F(CarVisualConfiguratorTest, ABodyThatKeepsItsOwnPaintLooksForNoSkin) {
    CarVisualConfigurator* preview = Preview();
    preview->SetCar(Tier("Dart_T2", {}));
    // A bot or boss look without a skin hands an empty skin; there is nothing to load and nothing to report.
    preview->ApplySkin(Skin(""));
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(CarVisualConfiguratorTest, SkinBeforeAnyCarIsAProgrammingError) {
    // A skin needs a body to paint. A call before SetCar throws instead of being ignored or put
    // off until a body arrives.
    EXPECT_THROW(Preview()->ApplySkin(Skin("Materials/Skins/Mint")), std::logic_error);
}

TEST_F(CarVisualConfiguratorTest, PreviewWheelsReplaceTheirPlaceholdersWithoutFollowers) {
    CarVisualConfigurator* preview = Preview();
    std::vector<Vector3> mounts{{-0.8f, -0.15f, 1.35f}, {0.8f, -0.15f, 1.35f}, {-0.8f, -0.15f, -1.35f}, {0.8f, -0.15f, -1.35f}};
    // Pointers to the configurator's own references are kept, not the objects, so the second loop
    // sees the wheels that took the placeholders' places. The order matches mounts: forward left,
    // forward right, back left, back right.
    auto tires = std::vector<Engine::Ref<GameObject>*>{&preview->tireForwardLeft, &preview->tireForwardRight,
                                                        &preview->tireBackLeft, &preview->tireBackRight};
    for (size_t i = 0; i < tires.size(); ++i) {
        GameObject* placeholder = GameObject::Create("Placeholder");
        placeholder->transform()->SetParent(preview->transform(), false);
        placeholder->transform()->SetLocalPosition(mounts[i]);
        *tires[i] = placeholder;
    }
    preview->ApplyTire(Tire("Wheels/Golden"));
    for (size_t i = 0; i < tires.size(); ++i) {
        ASSERT_TRUE(*tires[i]);
        // The new object carries the last part of the prefab path, which shows that the
        // placeholder was really replaced.
        EXPECT_EQ((*tires[i])->name(), "Golden");
        EXPECT_TRUE(Vector3::Distance((*tires[i])->transform()->localPosition(), mounts[i]) < 1e-5f) << i;
        // A preview has no wheel colliders, so there is nothing for a follower to track and the
        // wheels keep their mounting places.
        EXPECT_EQ((*tires[i])->GetComponent<Tarvo::Velorun::WheelModelFollower>(), nullptr);
    }
}

TEST_F(CarVisualConfiguratorTest, RaceCarWheelsFollowTheirWheelColliders) {
    PlayerCarActor* car = RaceCar();
    ASSERT_NE(car, nullptr);
    configurator->SetCar(Tier("Comet_T1"));
    configurator->ApplyTire(Tire("Wheels/Street"));
    // This order must match car->wheelColliders, because each model is compared with the collider
    // of the same index.
    const std::vector<GameObject*> models{configurator->tireForwardLeft.Get(), configurator->tireForwardRight.Get(),
                                          configurator->tireBackLeft.Get(), configurator->tireBackRight.Get()};
    for (size_t i = 0; i < models.size(); ++i) {
        ASSERT_NE(models[i], nullptr);
        EXPECT_EQ(models[i]->transform()->parent(), car->wheelColliders[i]->transform()) << i;
        auto* follower = models[i]->GetComponent<Tarvo::Velorun::WheelModelFollower>();
        ASSERT_NE(follower, nullptr);
        EXPECT_EQ(follower->wheelCollider(), car->wheelColliders[i]);
    }
    // The car is not told to accelerate, so its wheels hardly roll. Rolling would add to the
    // angles measured below, which are meant to show the steering alone.
    car->wheelColliders[0]->SetSteerAngle(20.0f);
    // These frames also cover the rigid body rebuild that SetCar leaves for the next frame, so the
    // followers have to keep working across it.
    RunFrames(5);
    for (size_t i = 0; i < models.size(); ++i) {
        Vector3 position;
        Engine::Quaternion rotation;
        // The collider's own pose is the reference, since it includes steering and suspension
        // travel that its transform does not show.
        car->wheelColliders[i]->GetWorldPose(position, rotation);
        EXPECT_LT(Vector3::Distance(models[i]->transform()->position(), position), 1e-3f) << i;
        EXPECT_LT(Engine::Quaternion::Angle(models[i]->transform()->rotation(), rotation), 0.5f) << i;
    }
    // The steered front wheel turns away from the body; the rear one does not.
    EXPECT_NEAR(Engine::Quaternion::Angle(models[0]->transform()->rotation(), car->transform()->rotation()), 20.0f, 1.0f);
    EXPECT_LT(Engine::Quaternion::Angle(models[2]->transform()->rotation(), car->transform()->rotation()), 1.0f);
}

TEST_F(CarVisualConfiguratorTest, NeonIsReplacedAndAnEmptyOneRemovesIt) {
    CarVisualConfigurator* preview = Preview();
    // No car is set first: unlike a skin, neon does not need a body.
    preview->ApplyNeon(Neon("Neons/CyanGlow"));
    Engine::Ref<GameObject> cyan = preview->currentNeon;
    ASSERT_TRUE(cyan);
    preview->ApplyNeon(Neon("Neons/Rainbow"));
    ASSERT_TRUE(preview->currentNeon);
    EXPECT_EQ(preview->currentNeon->name(), "Rainbow");
    preview->ApplyNeon(Neon(""));
    // The old neon objects are checked only after a frame, when both the replaced and the removed
    // one must be gone.
    RunFrames(1);
    EXPECT_FALSE(cyan);
    EXPECT_FALSE(preview->currentNeon);
    // An empty prefab name is a valid request to remove the neon, so it must not be reported as a
    // failed load.
    EXPECT_TRUE(log->errors.empty());
}

} // namespace
} // namespace CarTests
