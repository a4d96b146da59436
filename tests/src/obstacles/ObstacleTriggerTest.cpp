/*
 * Drives a weightless box along z through trigger zones and checks how the obstacle, the zones and
 * the car's receiver react. A test assembles an obstacle, puts zones on the road with Zone(),
 * starts a car with Car() and advances the world with RunFrames(). The frame count stands for
 * distance: at 10 m/s, 35 frames are 7 m, so one frame is 0.2 m. Zones must stand on the road
 * before the frames run, because the car only meets what lies ahead of it.
 */
#include "src/obstacles/IObstacleTriggerEventReceiver.h"
#include "src/obstacles/ObstacleTrigger.h"
#include "src/level/GameLayers.h"
#include "src/level/Tags.h"
#include "tests/src/obstacles/ObstacleAssemblyFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <vector>

namespace ObstacleTests {
namespace {

using Tarvo::Velorun::EObstacleTriggerEventType;
using Tarvo::Velorun::ObstacleTrigger;

// Stands in for a car's trigger: hears every obstacle trigger and counts deadly contacts.
class CarLikeReceiver : public Engine::Behaviour, public Tarvo::Velorun::IObstacleTriggerEventReceiver {
public:
    // Handed out by IsPlayer(). The first test expects haptics when it is true and none when it is
    // false.
    bool player = true;
    // Keeps triggers in the order they were met, and a second call for the same zone would show up
    // as an extra entry.
    std::vector<ObstacleTrigger*> heard;
    int crashes = 0;

    bool IsPlayer() const override { return player; }
    void OnObstacleTriggerTriggered(ObstacleTrigger* trigger) override {
        heard.push_back(trigger);
        // The count depends on the tag of the trigger's object, not on its event type. Zone() tags
        // only Interaction zones as Wall, so warning and activation zones are heard without
        // counting as a crash.
        if (trigger->gameObject()->CompareTag(Tarvo::Velorun::Tags::Wall)) ++crashes;
    }
};

class ObstacleTriggerTest : public ObstacleAssemblyFixture {
protected:
    // Builds a zone 1 m deep, centred on z at the car's height. The obstacle is linked only
    // through the trigger's field, so the zone's place on the road is independent of where the
    // obstacle stands.
    ObstacleTrigger* Zone(Obstacle* obstacle, EObstacleTriggerEventType type, float z, bool oneTime = false) {
        auto* zone = Engine::GameObject::Create("Zone");
        zone->SetLayer(Tarvo::Velorun::GameLayers::ObstacleTrigger);
        zone->transform()->SetPosition({0.0f, 1.0f, z});
        auto* box = zone->AddComponent<Engine::BoxCollider>();
        box->SetSize({8.0f, 2.0f, 1.0f});
        // The car has to pass through several zones in one run, so the box must report contact
        // without stopping it.
        box->SetIsTrigger(true);
        auto* trigger = zone->AddComponent<ObstacleTrigger>();
        trigger->obstacle = obstacle;
        trigger->triggerEventType = type;
        trigger->oneTime = oneTime;
        if (type == EObstacleTriggerEventType::Interaction) zone->SetTag(Tarvo::Velorun::Tags::Wall);
        return trigger;
    }

    // A weightless box with a body gliding down the road at 10 m/s, from z = 0.
    CarLikeReceiver* Car(bool player) {
        auto* car = Engine::GameObject::Create("Car");
        car->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        auto* body = car->AddComponent<Engine::Rigidbody>();
        // Gravity would pull the box away from height 1, where the zones are centred, during the
        // longer runs.
        body->SetUseGravity(false);
        car->AddComponent<Engine::BoxCollider>()->SetSize({1.0f, 1.0f, 2.0f});
        auto* receiver = car->AddComponent<CarLikeReceiver>();
        receiver->player = player;
        body->SetVelocity({0.0f, 0.0f, 10.0f});
        return receiver;
    }
};

TEST_F(ObstacleTriggerTest, DrivingThroughWarnsActivatesAndHits) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player);
        // Starting as Disabled keeps the obstacle's body inactive, so the later check that the
        // body is active proves that the activation zone switched it on.
        AssembledObstacle a = Assemble({.configure = [](Obstacle& o) { o.initialState = EInitialState::Disabled; }});
        ObstacleTrigger* warning = Zone(a.obstacle, EObstacleTriggerEventType::Warning, 5.0f);
        ObstacleTrigger* activation = Zone(a.obstacle, EObstacleTriggerEventType::Activation, 15.0f);
        ObstacleTrigger* contact = Zone(a.obstacle, EObstacleTriggerEventType::Interaction, 25.0f);
        CarLikeReceiver* car = Car(player);
        // The counter keeps running across both passes of the loop, so only the difference is
        // compared. A player's pass adds two over the three zones, the other pass adds nothing.
        const int hapticsBefore = Engine::Haptics::PlayedCount();

        RunFrames(35);  // 7 m: inside the warning zone only
        EXPECT_TRUE(a.warning->IsActive());
        EXPECT_FALSE(a.body->activeSelf());
        EXPECT_FALSE(warning->gameObject()->activeSelf());

        // Frames add up: 35 + 50 = 85 frames, or 17 m, past the activation zone at 15 but short of
        // the contact zone at 25. Activation must also take the warning down again.
        RunFrames(50);  // 17 m
        EXPECT_TRUE(a.obstacle->IsActivated());
        EXPECT_TRUE(a.body->activeSelf());
        EXPECT_FALSE(a.warning->IsActive());
        EXPECT_FALSE(activation->gameObject()->activeSelf());
        EXPECT_EQ(car->crashes, 0);

        RunFrames(50);  // 27 m
        EXPECT_TRUE(a.obstacle->IsInteracted());
        EXPECT_EQ(car->crashes, 1);
        ASSERT_EQ(car->heard.size(), 3u);
        EXPECT_EQ(car->heard[0], warning);
        EXPECT_EQ(car->heard[2], contact);
        // Repeatable obstacles keep their contact zone.
        EXPECT_TRUE(contact->gameObject()->activeSelf());
        // Only the player feels the obstacle.
        EXPECT_EQ(Engine::Haptics::PlayedCount() - hapticsBefore, player ? 2 : 0);
        // Zones and car left over from the first pass would still take part in the second one, so
        // everything built in this pass is removed before the next begins.
        for (ObstacleTrigger* zone : {warning, activation, contact}) Engine::World::DestroyImmediate(zone->gameObject());
        Engine::World::DestroyImmediate(car->gameObject());
        Engine::World::DestroyImmediate(a.root);
    }
}

TEST_F(ObstacleTriggerTest, ContactZoneSwitchesOffForOneTimeObstaclesOrOneTimeTriggers) {
    // The contact zone stays on only when neither the obstacle nor the trigger is one-time; either
    // flag alone is enough to switch it off. The crash itself is counted once in all three cases.
    struct Case {
        bool oneTimeObstacle;
        bool oneTimeTrigger;
        bool zoneStaysOn;
    };
    for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.oneTimeObstacle << c.oneTimeTrigger);
        AssembledObstacle a = Assemble({.configure = [&](Obstacle& o) { o.oneTimeInteraction = c.oneTimeObstacle; }});
        ObstacleTrigger* contact = Zone(a.obstacle, EObstacleTriggerEventType::Interaction, 5.0f, c.oneTimeTrigger);
        CarLikeReceiver* car = Car(true);
        RunFrames(35);
        EXPECT_EQ(car->crashes, 1);
        EXPECT_EQ(contact->gameObject()->activeSelf(), c.zoneStaysOn);
        Engine::World::DestroyImmediate(contact->gameObject());
        Engine::World::DestroyImmediate(car->gameObject());
        Engine::World::DestroyImmediate(a.root);
    }
}

// The usual order is reversed: activation at 5 m, warning at 15 m. The 100 frames carry the car 20
// m, past both, and the late warning must not appear on an obstacle that is already active.
TEST_F(ObstacleTriggerTest, WarningZoneEnteredAfterActivationShowsNothing) {
    AssembledObstacle a = Assemble();
    Zone(a.obstacle, EObstacleTriggerEventType::Activation, 5.0f);
    Zone(a.obstacle, EObstacleTriggerEventType::Warning, 15.0f);
    Car(true);
    RunFrames(100);
    EXPECT_TRUE(a.obstacle->IsActivated());
    EXPECT_FALSE(a.warning->IsActive());
}

// A disabled obstacle neither activates nor uses up its zone, yet the receiver gets its call.
// Telling the receiver therefore must not depend on the obstacle being enabled.
TEST_F(ObstacleTriggerTest, DisabledObstacleIgnoresItsZonesButTheReceiverStillHears) {
    AssembledObstacle a = Assemble();
    a.obstacle->SetEnabled(false);
    ObstacleTrigger* activation = Zone(a.obstacle, EObstacleTriggerEventType::Activation, 5.0f);
    CarLikeReceiver* car = Car(true);
    RunFrames(35);
    EXPECT_FALSE(a.obstacle->IsActivated());
    EXPECT_TRUE(activation->gameObject()->activeSelf());
    ASSERT_EQ(car->heard.size(), 1u);
}

TEST_F(ObstacleTriggerTest, ColliderWithoutReceiverStillActivatesWithoutHaptics) {
    AssembledObstacle a = Assemble();
    Zone(a.obstacle, EObstacleTriggerEventType::Activation, 5.0f);
    CarLikeReceiver* car = Car(true);
    // Removes only the receiver component. The object with its body and collider drives on, so the
    // zone is entered by something that cannot say whether it is the player.
    Engine::World::DestroyImmediate(car);
    const int before = Engine::Haptics::PlayedCount();
    RunFrames(35);
    EXPECT_TRUE(a.obstacle->IsActivated());
    EXPECT_EQ(Engine::Haptics::PlayedCount(), before);
}

} // namespace
} // namespace ObstacleTests
