/*
 * Checks how a car's trigger volume reacts to other cars and to obstacles. The first group builds
 * bare kinematic cars, lets physics steps report the overlaps and counts the calls that reach each
 * actor. The second group uses the real player's car on a road and hands obstacles to the trigger
 * directly, then watches the crash event and the respawning state. In both groups the trigger acts
 * through the actor bound to it, so an unbound one has to stay passive.
 */
#include "src/cars/CarTrigger.h"

#include "src/cars/PlayerCarActor.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/obstacles/ObstacleTrigger.h"
#include "tests/src/cars/CarTestFixture.h"
#include "tests/src/cars/StubCarActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace CarTests {
namespace {

using Engine::Vector3;
using Tarvo::The;
using Tarvo::Velorun::CarActor;
using Tarvo::Velorun::CarTrigger;
using Tarvo::Velorun::ObstacleTrigger;

// The override counts hits and does not call the base method, so the car's normal reaction to a
// collision does not run here.
class CountingPlayerCar : public PlayerCarActor {
public:
    void OnCollidedWithCar() override { ++carHits; }
    int carHits = 0;
};

class CountingBotCar : public StubCarActor {
public:
    void OnCollidedWithCar() override { ++carHits; }
    int carHits = 0;
};

// A car's trigger volume on a child of the car, bound to the car's actor.
CarTrigger* AddTrigger(CarActor* actor) {
    auto* volume = Engine::GameObject::Create("Trigger");
    // The volume keeps its local pose at the car's origin, so it is centred on the car wherever
    // the car stands.
    volume->transform()->SetParent(actor->transform(), false);
    auto* box = volume->AddComponent<Engine::BoxCollider>();
    box->SetSize({1.8f, 0.6f, 4.2f});
    box->SetIsTrigger(true);
    auto* trigger = volume->AddComponent<CarTrigger>();
    trigger->SetCarActor(actor);
    return trigger;
}

template <class T>
T* MakeCar(const Vector3& position) {
    auto* root = Engine::GameObject::Create("Car");
    root->transform()->SetPosition(position);
    // A kinematic body is not moved by gravity or contacts, so the cars stay exactly where a test
    // puts them.
    root->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    T* actor = root->AddComponent<T>();
    AddTrigger(actor);
    return actor;
}

class CarTriggerTest : public CarTestFixture {};

TEST_F(CarTriggerTest, KnowsWhetherItsCarIsThePlayers) {
    auto* player = MakeCar<CountingPlayerCar>({0, 0, 0});
    auto* bot = MakeCar<CountingBotCar>({20, 0, 0});
    EXPECT_TRUE(player->GetComponentInChildren<CarTrigger>()->IsPlayer());
    EXPECT_FALSE(bot->GetComponentInChildren<CarTrigger>()->IsPlayer());
    auto* unbound = Engine::GameObject::Create("Loose")->AddComponent<CarTrigger>();
    EXPECT_FALSE(unbound->IsPlayer());
    EXPECT_EQ(unbound->carActor(), nullptr);
}

TEST_F(CarTriggerTest, BotTouchingThePlayerMakesOnlyThePlayersCarReactOnce) {
    auto* player = MakeCar<CountingPlayerCar>({0, 0, 0});
    // At 10 apart, volumes 4.2 long leave a gap of 5.8, so the first steps must report nothing.
    auto* bot = MakeCar<CountingBotCar>({0, 0, 10});
    Step(3);
    EXPECT_EQ(player->carHits, 0);
    // The volumes now overlap by 2.2 along z and 1.3 along x. Body and transform are moved
    // together so that both hold the new place before the next step.
    bot->Rigidbody()->SetPosition({0.5f, 0, 2.0f});
    bot->transform()->SetPosition({0.5f, 0, 2.0f});
    Step(3);
    // The bot stays in contact for three steps, so a count of 1 also shows that a lasting overlap
    // is not reported again at each step.
    EXPECT_EQ(player->carHits, 1);
    EXPECT_EQ(bot->carHits, 0);
}

TEST_F(CarTriggerTest, TwoBotsTouchingMakeNoReaction) {
    auto* first = MakeCar<CountingBotCar>({0, 0, 0});
    auto* second = MakeCar<CountingBotCar>({0.5f, 0, 2.0f});
    Step(3);
    EXPECT_EQ(first->carHits, 0);
    EXPECT_EQ(second->carHits, 0);
}

class CarTriggerObstacleTest : public CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        car = PlacePlayerCar(BuildStraightRoad(300.0f, 12.0f), 40.0f);
        ASSERT_NE(car, nullptr);
        trigger = AddTrigger(car);
        // Records which car each crash event names, so a test can check both the number of crashes
        // and the car.
        The::EventManager().CarCollidedWithObstacle.Subscribe(
            [this](CarActor* hit, const Tarvo::Velorun::CarCrashData&) { crashed.push_back(hit); });
    }

    ObstacleTrigger& Obstacle(const char* tag) {
        auto* object = Engine::GameObject::Create("Obstacle");
        object->SetTag(tag);
        return *object->AddComponent<ObstacleTrigger>();
    }

    PlayerCarActor* car = nullptr;
    CarTrigger* trigger = nullptr;
    std::vector<CarActor*> crashed;
};

TEST_F(CarTriggerObstacleTest, OnlyAWallCrashesTheCar) {
    struct Case {
        const char* tag;
        bool crashes;
    };
    // The wall comes last because it leaves the car respawning, while the two cases before it
    // expect a car that is not.
    for (const Case& c : {Case{"Untagged", false}, Case{"Obstacle", false}, Case{"Wall", true}}) {
        crashed.clear();
        trigger->OnObstacleTriggerTriggered(&Obstacle(c.tag));
        EXPECT_EQ(crashed.size(), c.crashes ? 1u : 0u) << c.tag;
        EXPECT_EQ(car->IsRespawning(), c.crashes) << c.tag;
    }
    // The list was cleared before the last case, so it holds the wall's crash alone. The size is
    // asserted first because front() needs an element.
    ASSERT_EQ(crashed.size(), 1u);
    EXPECT_EQ(crashed.front(), car);
}

TEST_F(CarTriggerObstacleTest, ATriggerWithoutACarIgnoresWalls) {
    auto* loose = Engine::GameObject::Create("Loose")->AddComponent<CarTrigger>();
    loose->OnObstacleTriggerTriggered(&Obstacle("Wall"));
    EXPECT_TRUE(crashed.empty());
    // The player's car is on the road too, and a trigger without an actor must not fall back on
    // it.
    EXPECT_FALSE(car->IsRespawning());
}

} // namespace
} // namespace CarTests
