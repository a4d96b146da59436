/*
 * Drops a rock onto a flat road and checks how StickableInGround finds the ground, ends the fall
 * and gives the collider back. The fixture sets up physics, layer names and the updater loop
 * before a test creates the component, and clears the shared state afterwards. The falling test
 * steps frames, while the one without ground reads the log right after adding the component.
 */
#include "engine/physics/SphereCollider.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/level/GameLayers.h"
#include "src/track/StickableInGround.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/LogCapture.h"
#include "src/core/SingletonRegistry.h"

namespace Tarvo::Velorun {
namespace {

class Stickable : public PhysicsTests::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        GameLayers::Register();
        UpdateLayersManager::Create(UpdatesSystem::CreateInstanceIfNone(false)->Loop());
        // Flat ground at y = 2, so the ground height and the resting height expected below are
        // both 2.
        PhysicsTests::MeshGround(PhysicsTests::GridMesh(40.0f, 8, [](float, float) { return 2.0f; }), GameLayers::Road);
        physics->Flush();
        RunFrames(1);  // the root updater runs from its first frame on
    }
    void TearDown() override {
        PhysicsFixture::TearDown();
        SingletonRegistry::ResetAllForTests();
        Engine::LayerMask::ResetNames();
    }
};

TEST_F(Stickable, AFallingObjectComesToRestOnTheRoadWithItsColliderBack) {
    Engine::GameObject* rock = Engine::GameObject::Create("Rock");
    // Kept inactive until the offset, body and collider are assigned, because activation already
    // finds the ground and switches the collider off.
    rock->SetActive(false);
    rock->transform()->SetPosition({1.0f, 12.0f, 3.0f});
    auto* body = rock->AddComponent<Engine::Rigidbody>();
    auto* shape = rock->AddComponent<Engine::SphereCollider>();
    auto* stick = rock->AddComponent<StickableInGround>();
    stick->stickInPointYOffset = 0.0f;
    stick->objectRigidbody = body;
    stick->colliderToToggle = shape;
    rock->SetActive(true);
    EXPECT_NEAR(stick->groundHeight, 2.0f, 1e-4f);
    EXPECT_FALSE(shape->enabled());
    RunFrames(150);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(shape->enabled());
    EXPECT_NEAR(rock->transform()->position().y, 2.0f, 1e-4f);
    // Once at rest the component must have left the physics updater.
    EXPECT_FALSE(UpdateLayersManager::Instance()->GetUpdaterForLayer(EUpdateLayer::Physics).Contains(stick));
}

TEST_F(Stickable, NoGroundUnderItIsReported) {
    TestSupport::LogCapture log;
    Engine::GameObject* rock = Engine::GameObject::Create("Rock");
    // x = 100 is far to the side of the mesh, so nothing lies below.
    rock->transform()->SetPosition({100.0f, 12.0f, 3.0f});
    rock->AddComponent<StickableInGround>();
    EXPECT_TRUE(log.Contains("Can't find ground under StickableInGround!"));
}

} // namespace
} // namespace Tarvo::Velorun
