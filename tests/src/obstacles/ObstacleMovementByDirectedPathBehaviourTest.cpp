/*
 * Checks an obstacle that follows a row of markers, either once or back and forth. The path is
 * built first and handed to the mover with its type and speed; activation registers the mover,
 * frames carry it along, and reaching the end of a one-way path or being deactivated takes it off
 * again.
 */
#include "src/obstacles/ObstacleMovementByDirectedPathBehaviour.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

#include <gtest/gtest.h>

namespace ObstacleTests {
namespace {

using Tarvo::Velorun::EMovementType;
using Tarvo::Velorun::ObstacleMovementByDirectedPathBehaviour;

class ObstacleMovementByDirectedPathBehaviourTest : public ObstacleTestFixture {
protected:
    // Markers across the road at 50 m: x from -4 to 4 (8 m of path), facing right.
    ObstacleMovementByDirectedPathBehaviour* Mover(EMovementType type) {
        auto* pathObject = Engine::GameObject::Create("Path");
        auto* path = pathObject->AddComponent<Tarvo::Velorun::TransformsPathData>();
        for (float x : {-4.0f, 0.0f, 4.0f}) {
            auto* marker = Engine::GameObject::Create("Marker");
            marker->transform()->SetParent(pathObject->transform(), false);
            // Set after parenting, as a world position, so the path object's own place does not
            // matter.
            marker->transform()->SetPosition({x, 0.5f, 50.0f});
            // The turn differs from the default so that a test can see the target take it over.
            marker->transform()->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3::right()));
            path->pathTransforms.emplace_back(marker->transform());
        }
        // With no objectToMove set, the mover moves itself.
        auto* mover = Engine::GameObject::Create("Mover")->AddComponent<ObstacleMovementByDirectedPathBehaviour>();
        mover->movementType = type;
        mover->speed = 4.0f;
        mover->pathData = path;
        return mover;
    }
};

TEST_F(ObstacleMovementByDirectedPathBehaviourTest, OnceStopsAtTheEndPingPongKeepsGoing) {
    struct Case {
        EMovementType type;
        int frames;  // 0.02 s each, 4 m/s along an 8 m path: 100 frames per run
        float x;
        bool forward;
        bool registered;
    };
    // At 4 m/s, 50 frames cover 4 m, from -4 to 0. Ping-pong at 150 frames has done one run and
    // half the way back; at 250 it is half way forward again. A finished one-way mover stays at 4,
    // still counts as moving forward and is no longer registered.
    const Case cases[] = {
        {EMovementType::Once, 50, 0.0f, true, true},       {EMovementType::Once, 150, 4.0f, true, false},
        {EMovementType::Once, 400, 4.0f, true, false},     {EMovementType::PingPong, 150, 0.0f, false, true},
        {EMovementType::PingPong, 250, 0.0f, true, true},  {EMovementType::PingPong, 350, 0.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.frames);
        ObstacleMovementByDirectedPathBehaviour* mover = Mover(c.type);
        mover->Activate();
        RunFrames(c.frames);
        // Each turn-around drops the rest of that step's travel.
        EXPECT_NEAR(mover->transform()->position().x, c.x, 0.5f);
        EXPECT_NEAR(mover->transform()->position().z, 50.0f, 1e-3f);
        EXPECT_EQ(mover->IsMovingForward(), c.forward);
        EXPECT_EQ(mover->IsRegistered(), c.registered);
        Engine::World::DestroyImmediate(mover->gameObject());
    }
}

// 25 frames are 0.5 s, so the target gets 2 m along from -4. Only the target moves: the mover
// itself keeps its place at 0.
TEST_F(ObstacleMovementByDirectedPathBehaviourTest, MovesItsTargetWithTheMarkerOrientation) {
    ObstacleMovementByDirectedPathBehaviour* mover = Mover(EMovementType::Once);
    auto* target = Engine::GameObject::Create("Target");
    mover->objectToMove = target->transform();
    mover->Activate();
    RunFrames(25);
    EXPECT_NEAR(target->transform()->position().x, -2.0f, 0.1f);
    EXPECT_NEAR(Engine::Vector3::Distance(target->transform()->forward(), Engine::Vector3::right()), 0.0f, 1e-3f);
    EXPECT_NEAR(mover->transform()->position().x, 0.0f, 1e-4f);
}

TEST_F(ObstacleMovementByDirectedPathBehaviourTest, SpeedCurveShapesTheStepAndDeactivationStops) {
    ObstacleMovementByDirectedPathBehaviour* mover = Mover(EMovementType::PingPong);
    // The constant 0.5 halves 4 m/s to 2, so one second ends at -2.
    mover->moveSpeedMultiplierCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    mover->Activate();
    RunFrames(50);  // 1 s at half speed
    EXPECT_NEAR(mover->transform()->position().x, -2.0f, 0.1f);
    mover->Deactivate();
    EXPECT_FALSE(mover->IsRegistered());
    // A mover still running would reach 0 in this time.
    RunFrames(50);
    EXPECT_NEAR(mover->transform()->position().x, -2.0f, 0.1f);
}

} // namespace
} // namespace ObstacleTests
