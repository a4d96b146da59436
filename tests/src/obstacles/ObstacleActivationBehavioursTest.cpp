/*
 * Checks the actions an obstacle can run when it is activated: dropping parts, pushing them and
 * blinking lamps. Parts are built as kinematic bodies so that they hang still until they are
 * released, and frames are then run for the physics or the blinker to show the result. The force
 * component is driven by being enabled instead of by an activation call.
 */
#include "src/animation/RendererBlinker.h"
#include "src/obstacles/ApplyForceToRigidbodyOnActivation.h"
#include "src/obstacles/ApplyPhysicsForceObstacleActivationBehaviour.h"
#include "src/obstacles/ObstacleBlinkingActivationBehaviour.h"
#include "src/obstacles/ObstaclePhysicsActivationBehaviour.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace ObstacleTests {
namespace {

using Engine::ForceMode;
using Engine::Rigidbody;
using Engine::Vector3;

class ObstacleActivationBehavioursTest : public ObstacleTestFixture {
protected:
    // A kinematic crate hanging 5 m above the road, turned a quarter round about y.
    Rigidbody* HangingPart(float lateral) {
        auto* part = Engine::GameObject::Create("Part");
        part->transform()->SetPosition({lateral, 5.0f, 60.0f});
        part->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        auto* body = part->AddComponent<Rigidbody>();
        part->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        // Without this the part would fall from the first frame, before a test activates anything.
        body->SetIsKinematic(true);
        return body;
    }
};

TEST_F(ObstacleActivationBehavioursTest, PhysicsActivationLetsThePartsFallOnce) {
    Rigidbody* left = HangingPart(-2.0f);
    Rigidbody* right = HangingPart(2.0f);
    auto* behaviour = Engine::GameObject::Create("Dropper")->AddComponent<Tarvo::Velorun::ObstaclePhysicsActivationBehaviour>();
    behaviour->rigidbodies = {left, right};
    // Shows that the part hangs still on its own, so the later fall comes from the activation.
    RunFrames(10);
    EXPECT_NEAR(left->position().y, 5.0f, 1e-4f);
    behaviour->Activate();
    EXPECT_TRUE(behaviour->IsActivated());
    EXPECT_FALSE(left->isKinematic());
    EXPECT_FALSE(right->isKinematic());
    RunFrames(40);  // 0.8 s of free fall: about 3 m
    EXPECT_LT(left->position().y, 4.0f);
    EXPECT_LT(right->position().y, 4.0f);
    // Deactivating does not hang them back up.
    behaviour->Deactivate();
    EXPECT_FALSE(left->isKinematic());
}

TEST_F(ObstacleActivationBehavioursTest, ForceIsAppliedInWorldOrBodySpace) {
    struct Case {
        bool local;
        Vector3 expectedVelocity;
    };
    // The part is turned 90 degrees about y, so its forward points along world +x.
    for (const Case c : {Case{false, {0.0f, 0.0f, 4.0f}}, Case{true, {4.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.local);
        Rigidbody* part = HangingPart(0.0f);
        // Gravity off and a velocity change, which ignores mass, leave exactly 4 m/s along the
        // push direction after one frame.
        part->SetUseGravity(false);
        auto* behaviour =
            Engine::GameObject::Create("Pusher")->AddComponent<Tarvo::Velorun::ApplyPhysicsForceObstacleActivationBehaviour>();
        behaviour->rigidbodies = {part};
        // The last flag decides which forward is meant: false gives world +z, so (0, 0, 4); true
        // turns it with the part, so (4, 0, 0).
        behaviour->forceApplyParameters = {Vector3::forward(), 4.0f, ForceMode::VelocityChange, c.local};
        behaviour->Activate();
        RunFrames(1);
        EXPECT_FALSE(part->isKinematic());
        EXPECT_NEAR(Vector3::Distance(part->velocity(), c.expectedVelocity), 0.0f, 1e-3f);
        Engine::World::DestroyImmediate(part->gameObject());
    }
}

TEST_F(ObstacleActivationBehavioursTest, ForceComponentPushesEveryTimeItIsEnabled) {
    Rigidbody* part = HangingPart(0.0f);
    part->SetIsKinematic(false);
    part->SetUseGravity(false);
    auto* object = Engine::GameObject::Create("Kick");
    // The object is off while the component is added and filled in, so the first push comes from
    // SetActive(true) below, with the body and force already set.
    object->SetActive(false);
    auto* kick = object->AddComponent<Tarvo::Velorun::ApplyForceToRigidbodyOnActivation>();
    kick->rigidBody = part;
    kick->forceDirection = Vector3::up();
    kick->force = 2.0f;
    kick->forceMode = ForceMode::VelocityChange;
    object->SetActive(true);
    RunFrames(1);
    EXPECT_NEAR(part->velocity().y, 2.0f, 1e-3f);
    // Switching the component off and on pushes again. With no gravity the second 2 m/s adds to
    // the first and gives 4.
    kick->SetEnabled(false);
    kick->SetEnabled(true);
    RunFrames(1);
    EXPECT_NEAR(part->velocity().y, 4.0f, 1e-3f);
}

TEST_F(ObstacleActivationBehavioursTest, BlinkingActivationStartsAndStopsEveryBlinker) {
    auto* lamp = Engine::GameObject::Create("Lamp");
    auto* renderer = lamp->AddComponent<Engine::MeshRenderer>();
    auto* blinker = lamp->AddComponent<Tarvo::Animations::RendererBlinker>();
    blinker->rendererComponent = renderer;
    blinker->activityTime = 0.1f;
    blinker->inactivityTime = 0.1f;
    auto* behaviour = lamp->AddComponent<Tarvo::Velorun::ObstacleBlinkingActivationBehaviour>();
    behaviour->blinkers = {blinker};
    behaviour->Activate();
    EXPECT_TRUE(blinker->IsBlinking());
    // 0.12 s, just past the 0.1 s lit phase, so the renderer is in its dark phase when blinking is
    // stopped.
    RunFrames(6);
    EXPECT_FALSE(renderer->enabled());
    behaviour->Deactivate();
    EXPECT_FALSE(blinker->IsBlinking());
    RunFrames(10);
    // Stopping does not switch the renderer back on.
    EXPECT_FALSE(renderer->enabled());
}

} // namespace
} // namespace ObstacleTests
