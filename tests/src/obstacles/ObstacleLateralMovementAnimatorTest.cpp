/*
 * Checks an obstacle that sweeps sideways over the road and back, driven by a curve and a sweep
 * time. Each sweeper gets its range as a share of the road width and its place as a distance from
 * the start; the tests then run frames and compare its offset, direction and body position.
 */
#include "src/obstacles/ObstacleLateralMovementAnimator.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace ObstacleTests {
namespace {

using Tarvo::Velorun::ObstacleLateralMovementAnimator;

class ObstacleLateralMovementAnimatorTest : public ObstacleTestFixture {
protected:
    // A kinematic sweeper at 60 m over a 10 m road, 1 s per sweep between -3 m and +3 m.
    ObstacleLateralMovementAnimator* Sweeper() {
        auto* object = Engine::GameObject::Create("Sweeper");
        body = object->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        auto* sweeper = object->AddComponent<ObstacleLateralMovementAnimator>();
        sweeper->rigidbodyComponent = body;
        sweeper->distanceFromStart = 60.0f;
        // The curve maps sweep time straight to the share of the range covered: 0.2 s in gives -3
        // + 0.2 * 6 = -1.8 m.
        sweeper->animationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        sweeper->animationTime = 1.0f;
        // Shares of the 10 m road width: 0.3 * 10 = 3 m to each side.
        sweeper->normalizedLateralMoveRange = Tarvo::FloatRange(-0.3f, 0.3f);
        return sweeper;
    }
    Engine::Rigidbody* body = nullptr;
};

TEST_F(ObstacleLateralMovementAnimatorTest, SweepsAcrossTheRoadAndBack) {
    struct Case {
        int frames;
        float lateral;
        bool forward;
    };
    // 50 frames per sweep; the offset goes -3 -> +3 -> -3 m.
    for (const Case c : {Case{10, -1.8f, true}, Case{40, 1.8f, true}, Case{60, 1.8f, false}, Case{90, -1.8f, false},
                         Case{110, -1.8f, true}}) {
        SCOPED_TRACE(c.frames);
        ObstacleLateralMovementAnimator* sweeper = Sweeper();
        RunFrames(c.frames);
        // One frame covers 6 / 50 = 0.12 m, so the tolerance allows for being a single frame off.
        EXPECT_NEAR(sweeper->CurrentLateralOffset(), c.lateral, 0.15f);
        EXPECT_EQ(sweeper->IsMovingForward(), c.forward);
        RunFrames(1);
        EXPECT_NEAR(body->position().z, 60.0f, 1e-3f);
        EXPECT_NEAR(body->position().y, 0.0f, 1e-3f);
        EXPECT_NEAR(Engine::Vector3::Distance(body->rotation() * Engine::Vector3::forward(), Engine::Vector3::forward()), 0.0f, 1e-3f);
        Engine::World::DestroyImmediate(sweeper->gameObject());
    }
}

TEST_F(ObstacleLateralMovementAnimatorTest, NeverLeavesItsRangeSoTheEdgesStayFree) {
    ObstacleLateralMovementAnimator* sweeper = Sweeper();
    float lowest = 1e9f, highest = -1e9f;
    // 6 s, or three trips there and back. The centre must come near 3 m but not pass it; the box
    // is 1 m wide, so 1.5 m stays free at either edge.
    for (int i = 0; i < 300; ++i) {
        RunFrames(1);
        lowest = std::min(lowest, body->position().x);
        highest = std::max(highest, body->position().x);
    }
    EXPECT_NEAR(lowest, -3.0f, 0.15f);
    EXPECT_NEAR(highest, 3.0f, 0.15f);
    EXPECT_GE(lowest, -3.0f - 1e-3f);
    EXPECT_LE(highest, 3.0f + 1e-3f);
    EXPECT_TRUE(sweeper->enabled());
}

} // namespace
} // namespace ObstacleTests
