#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <functional>
#include <string>
#include <vector>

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


// Writes every entry its object hears into one log shared by all, as "receiver<other@step".
class SharedTriggerLog : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider* other) override {
        log->push_back(gameObject()->name() + "<" + other->gameObject()->name() + "@" + std::to_string(*step));
    }
    std::vector<std::string>* log = nullptr;
    const int* step = nullptr;
};

// Runs a scripted move in the fixed update of each step, before that step's physics.
class StepScript : public Engine::Behaviour {
public:
    void FixedUpdate() override {
        ++step;
        if (moves) moves(step);
    }
    int step = 0;
    std::function<void(int)> moves;
};

// The order across receivers is part of what the engine promises: within a step, pairs by the lower
// instance id and then the higher, the lower side hearing first; each step's entries before the next step
// runs, even inside one frame. Ids here are deliberately interleaved between balls and gates.
TEST_F(TriggerEvents, EntriesOfSeveralBodiesAndTriggersArriveInAFixedOrder) {
    Engine::Time::SetFixedDeltaTime(0.01f);  // two steps per frame
    std::vector<std::string> log;
    auto* script = GameObject::Create("Script")->AddComponent<StepScript>();
    const auto listen = [&](GameObject* object) {
        auto* recorder = object->AddComponent<SharedTriggerLog>();
        recorder->log = &log;
        recorder->step = &script->step;
    };
    const Vector3 parked[] = {{100, 0, 0}, {110, 0, 0}, {120, 0, 0}};
    const auto ball = [&](const char* name, const Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<Rigidbody>()->SetUseGravity(false);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
        listen(object);
        return object->GetComponent<Rigidbody>();
    };
    const auto gate = [&](const char* name, const Vector3& at) {
        GameObject* object = StaticBox(at, {2, 2, 2});
        object->SetName(name);
        object->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        listen(object);
    };
    Rigidbody* a = ball("A", parked[0]);
    gate("G1", {0, 0, 0});
    gate("G2", {1.5f, 0, 0});  // overlaps G1 for x in [0.5, 1]
    Rigidbody* b = ball("B", parked[1]);
    gate("G3", {0, 0, 10});
    Rigidbody* c = ball("C", parked[2]);
    script->moves = [&](int step) {
        switch (step) {
        case 3:  // A into both G1 and G2, B into G1, C into G3, all at once
            a->SetPosition({0.75f, 0, 0});
            b->SetPosition({-0.5f, 0, 0});
            c->SetPosition({-0.5f, 0, 10});
            break;
        case 4:  // A moves on to G3 where C waits; B leaves
            a->SetPosition({0.5f, 0, 10});
            b->SetPosition(parked[1]);
            break;
        case 5:  // B comes back into G1 as C moves to G2 only: the lower gate's pair goes first
            b->SetPosition({-0.5f, 0, 0});
            c->SetPosition({2.0f, 0, 0});
            break;
        default: break;
        }
    };
    Step(4);
    const std::vector<std::string> expected = {
        "A<G1@3", "G1<A@3", "A<G2@3", "G2<A@3", "G1<B@3", "B<G1@3", "G3<C@3", "C<G3@3",
        "A<G3@4", "G3<A@4",
        "G1<B@5", "B<G1@5", "G2<C@5", "C<G2@5",
    };
    EXPECT_EQ(log, expected);
}

} // namespace
} // namespace PhysicsTests
