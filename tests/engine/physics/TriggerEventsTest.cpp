#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace PhysicsTests {
namespace {

using Engine::GameObject;
using Engine::Rigidbody;
using Engine::Vector3;

class TriggerEvents : public PhysicsFixture {
protected:
    // A static trigger box 2 m wide at the origin.
    GameObject* Gate() {
        GameObject* gate = StaticBox({0, 0, 0}, {2, 2, 2});
        gate->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        gateLog = gate->AddComponent<TriggerRecorder>();
        return gate;
    }
    // A weightless ball with a body, gliding along x.
    Rigidbody* Ball(const Vector3& position, const Vector3& velocity) {
        GameObject* ball = GameObject::Create("Ball");
        ball->transform()->SetPosition(position);
        auto* body = ball->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        ball->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
        ballLog = ball->AddComponent<TriggerRecorder>();
        body->SetVelocity(velocity);
        return body;
    }

    TriggerRecorder* gateLog = nullptr;
    TriggerRecorder* ballLog = nullptr;
};

TEST_F(TriggerEvents, EnteringIsReportedOnceToBothSides) {
    GameObject* gate = Gate();
    Rigidbody* ball = Ball({-3, 0, 0}, {5, 0, 0});
    Step(20);  // 2 m into a 2 m gate: still inside
    ASSERT_EQ(gateLog->entries.size(), 1u);
    ASSERT_EQ(ballLog->entries.size(), 1u);
    EXPECT_EQ(gateLog->entries[0], ball->GetComponent<Engine::SphereCollider>());
    EXPECT_EQ(ballLog->entries[0], gate->GetComponent<Engine::BoxCollider>());
    Step(40);  // out the far side
    EXPECT_EQ(gateLog->entries.size(), 1u);
    EXPECT_EQ(ballLog->entries.size(), 1u);
    EXPECT_NEAR(ball->position().x, 3.0f, 1e-3f);  // a trigger does not stop the ball
}

TEST_F(TriggerEvents, EnteringAgainAfterLeavingIsReportedAgain) {
    Gate();
    Rigidbody* ball = Ball({-3, 0, 0}, {5, 0, 0});
    Step(60);
    ASSERT_EQ(gateLog->entries.size(), 1u);
    ball->SetVelocity({-5, 0, 0});
    Step(60);
    EXPECT_EQ(gateLog->entries.size(), 2u);
    EXPECT_EQ(ballLog->entries.size(), 2u);
}

TEST_F(TriggerEvents, TriggerAgainstTriggerNeedsABodyOnOneSide) {
    Gate();
    GameObject* mover = StaticBox({-4, 0, 0}, {1, 1, 1});
    mover->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* moverLog = mover->AddComponent<TriggerRecorder>();
    // Two static triggers slid into each other report nothing.
    mover->transform()->SetPosition({0.5f, 0, 0});
    Step(3);
    EXPECT_TRUE(gateLog->entries.empty());
    // With a kinematic body the same overlap counts.
    mover->transform()->SetPosition({-4, 0, 0});
    auto* body = mover->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Step(2);
    for (int i = 1; i <= 20; ++i) {
        body->MovePosition({-4.0f + 0.2f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_EQ(gateLog->entries.size(), 1u);
    EXPECT_EQ(moverLog->entries.size(), 1u);
    EXPECT_NEAR(body->position().x, 0.0f, 1e-4f);
}

TEST_F(TriggerEvents, InactiveObjectsGetNoEventsAndComeBackAsNewEntries) {
    GameObject* gate = Gate();
    gate->SetActive(false);
    Ball({-3, 0, 0}, {5, 0, 0});
    Step(20);
    EXPECT_TRUE(gateLog->entries.empty());
    EXPECT_TRUE(ballLog->entries.empty());
    // Switched on while the ball is inside: that is an entry.
    gate->SetActive(true);
    Step(2);
    EXPECT_EQ(gateLog->entries.size(), 1u);
    EXPECT_EQ(ballLog->entries.size(), 1u);
    // Off and on again while overlapping: the pair was forgotten, so it enters again.
    gate->SetActive(false);
    Step();
    gate->SetActive(true);
    Step();
    EXPECT_EQ(gateLog->entries.size(), 2u);
}

TEST_F(TriggerEvents, DisabledBehavioursAreSkipped) {
    Gate();
    Ball({-3, 0, 0}, {5, 0, 0});
    gateLog->SetEnabled(false);
    Step(20);
    EXPECT_TRUE(gateLog->entries.empty());
    EXPECT_EQ(ballLog->entries.size(), 1u);
}

TEST_F(TriggerEvents, TheBodysObjectHearsAboutItsChildColliders) {
    Gate();
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({-3, 0, 0});
    auto* body = car->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* carLog = car->AddComponent<TriggerRecorder>();
    GameObject* bumper = GameObject::Create("Bumper");
    bumper->transform()->SetParent(car->transform(), false);
    auto* bumperLog = bumper->AddComponent<TriggerRecorder>();
    bumper->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
    body->SetVelocity({5, 0, 0});
    Step(20);
    EXPECT_EQ(carLog->entries.size(), 1u);
    EXPECT_EQ(bumperLog->entries.size(), 1u);
    ASSERT_EQ(gateLog->entries.size(), 1u);
    EXPECT_EQ(gateLog->entries[0]->gameObject(), bumper);
    EXPECT_EQ(gateLog->entries[0]->attachedRigidbody(), body);
}

TEST_F(TriggerEvents, PairsEnteringInOneStepArriveInInstanceOrder) {
    // Two gates side by side, one ball reaching both in the same step.
    std::vector<GameObject*> gates;
    for (float z : {-0.3f, 0.3f}) {
        GameObject* g = StaticBox({0, 0, z}, {2, 2, 0.5f});
        g->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        gates.push_back(g);
    }
    Ball({-2, 0, 0}, {5, 0, 0});
    Step(20);
    ASSERT_EQ(ballLog->entries.size(), 2u);
    EXPECT_EQ(ballLog->entries[0], gates[0]->GetComponent<Engine::BoxCollider>());
    EXPECT_EQ(ballLog->entries[1], gates[1]->GetComponent<Engine::BoxCollider>());
}

} // namespace
} // namespace PhysicsTests
