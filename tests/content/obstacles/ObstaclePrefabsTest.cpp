/*
 * Checks each obstacle kind twice over: its structure as a prefab, and its effect on a car driven
 * into it. A table states what each kind should have, and the structural tests walk it comparing
 * bounds, triggers, layers and tags. The driving tests place an obstacle and a car at chosen
 * distances along the road and run frames until the car crashes or gets past. Others follow moving
 * or dormant hazards over time. Distances are tied together, with the car starting well before the
 * activation zones and the finish mark lying just beyond the obstacle.
 */
#include "tests/content/obstacles/ObstaclePrefabsFixture.h"

#include "src/animation/RendererBlinker.h"
#include "src/level/GameLayers.h"
#include "src/level/Tags.h"
#include "src/obstacles/Obstacle.h"
#include "src/obstacles/ObstacleBounds.h"
#include "src/obstacles/ObstacleLateralMovementAnimator.h"
#include "src/obstacles/ObstacleTrigger.h"
#include "src/obstacles/ObstacleWarningObject.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ObstacleContentTests {
namespace {

using Tarvo::Velorun::EObstacleTriggerEventType;
using Tarvo::Velorun::GameLayers;
using Tarvo::Velorun::Obstacle;
using Tarvo::Velorun::ObstacleBounds;
using Tarvo::Velorun::ObstacleTrigger;

// What one kind is expected to have. A kind with an activation or warning trigger must have
// exactly one of it, and one without must have none.
struct KindCase {
    const char* kind;
    bool lethal;
    bool activates;  // has an activation trigger ahead of it
    bool warns;      // has a warning sign and its trigger
    bool hiddenUntilActive;
};

// The order matters: the names are compared as a sequence with the registered kinds, so a new kind
// has to be added here at the same position.
const KindCase Kinds[] = {
    {"Barrier", true, false, true, false},   {"Cone", false, false, false, false},
    {"CrateStack", false, false, false, false}, {"PopUpWall", true, true, true, true},
    {"Dropper", true, true, true, false},    {"Sweeper", true, false, true, false},
    {"Blinker", true, true, false, false},   {"Spinner", true, false, true, false},
    {"LevelCrossingGate", true, false, true, false},
};

// Inactive objects are searched too, because a kind such as PopUpWall keeps part of itself
// switched off until it is activated.
std::vector<ObstacleTrigger*> TriggersOf(Engine::GameObject* root, EObstacleTriggerEventType type) {
    std::vector<ObstacleTrigger*> found;
    for (ObstacleTrigger* trigger : root->GetComponentsInChildren<ObstacleTrigger>(true))
        if (trigger->TriggerEventType() == type) found.push_back(trigger);
    return found;
}

class ObstaclePrefabsTest : public ObstaclePrefabsFixture {};

TEST_F(ObstaclePrefabsTest, EveryKindIsAPrefab) {
    std::vector<std::string> expected;
    for (const KindCase& c : Kinds) expected.emplace_back(c.kind);
    EXPECT_EQ(ObstaclePrefabs::Kinds(), expected);
    for (const KindCase& c : Kinds) {
        Engine::GameObject* built = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(std::string("Obstacles/") + c.kind));
        ASSERT_NE(built, nullptr) << c.kind;
        EXPECT_EQ(built->name(), c.kind);
        // Built switched off, so whoever places it can do so before it wakes.
        EXPECT_FALSE(built->activeSelf()) << c.kind;
    }
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(ObstaclePrefabsTest, EveryKindHasItsBoundsAndTriggersOnTheObstacleLayer) {
    for (const KindCase& c : Kinds) {
        SCOPED_TRACE(c.kind);
        Engine::GameObject* root = Place(c.kind, 300.0f);
        ASSERT_NE(root, nullptr);
        auto* obstacle = root->GetComponent<Obstacle>();
        auto* bounds = root->GetComponent<ObstacleBounds>();
        ASSERT_NE(obstacle, nullptr);
        ASSERT_NE(bounds, nullptr);
        EXPECT_EQ(bounds->IsLethal(), c.lethal);
        // The product is the footprint in square metres, so bounds that are flat in either
        // direction fail.
        EXPECT_GT(bounds->Bounds().size().x * bounds->Bounds().size().z, 0.1f);
        ASSERT_TRUE(obstacle->obstacleObject);

        for (ObstacleTrigger* trigger : root->GetComponentsInChildren<ObstacleTrigger>(true)) {
            EXPECT_EQ(trigger->Obstacle(), obstacle);
            EXPECT_EQ(trigger->gameObject()->layer(), GameLayers::ObstacleTrigger);
            auto* box = trigger->gameObject()->GetComponent<Engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isTrigger());
            const bool contact = trigger->TriggerEventType() == EObstacleTriggerEventType::Interaction;
            // Holds in both directions: the contact trigger of a Barrier carries the tag, while
            // that of a Cone and the warning trigger of a Barrier must not.
            EXPECT_EQ(trigger->gameObject()->CompareTag(Tarvo::Velorun::Tags::Wall), contact && c.lethal);
            if (!contact) {
                // Across the whole road, ahead of the obstacle.
                EXPECT_GE(box->size().x, RoadWidth);
                // Cars arrive from negative local z, so the zone has to begin its work more than
                // 20 m before the obstacle.
                EXPECT_LT(trigger->transform()->localPosition().z, -20.0f);
            }
        }
        EXPECT_FALSE(TriggersOf(root, EObstacleTriggerEventType::Interaction).empty());
        EXPECT_EQ(TriggersOf(root, EObstacleTriggerEventType::Activation).size(), c.activates ? 1u : 0u);
        EXPECT_EQ(TriggersOf(root, EObstacleTriggerEventType::Warning).size(), c.warns ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(obstacle->warningObject), c.warns);
        if (c.warns) {
            EXPECT_FALSE(obstacle->warningObject->IsActive());
            // The warning zone comes before the activation zone.
            if (c.activates) {
                // The more negative z is reached first: a warning at -60 comes before an
                // activation at -40.
                EXPECT_LT(TriggersOf(root, EObstacleTriggerEventType::Warning)[0]->transform()->localPosition().z,
                          TriggersOf(root, EObstacleTriggerEventType::Activation)[0]->transform()->localPosition().z);
            }
        }
        EXPECT_EQ(obstacle->obstacleObject->activeSelf(), !c.hiddenUntilActive);
    }
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(ObstaclePrefabsTest, PlacedOnTheRoadAtItsDistanceOffsetAndYaw) {
    Engine::GameObject* root = Place("Barrier", 150.0f, 3.0f, 90.0f);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_NEAR(root->transform()->position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(root->transform()->position().z, 150.0f, 1e-3f);
    // Yaw 0 faces along the road, +z, and 90 degrees turns forward to +x, which makes the dot
    // product with right equal to 1.
    EXPECT_NEAR(Engine::Vector3::Dot(root->transform()->forward(), Engine::Vector3::right()), 1.0f, 1e-3f);
    // The distance along the track is read after two frames, once the placed object has been
    // through its updates.
    RunFrames(2);
    auto* bounds = root->GetComponent<ObstacleBounds>();
    EXPECT_NEAR(bounds->DistanceFromRaceTrackStart(), 150.0f, 0.5f);
}

TEST_F(ObstaclePrefabsTest, ASweeperSweepsOneLaneAroundItsOffset) {
    // An offset of 12 / 6 = 2 is the middle of the lane from 0 to 4, so the sweep is expected to
    // reach both of those edges and go no further.
    Engine::GameObject* root = Place("Sweeper", 200.0f, RoadWidth / 6.0f);
    ASSERT_NE(root, nullptr);
    auto* animator = root->GetComponent<Tarvo::Velorun::ObstacleLateralMovementAnimator>();
    ASSERT_NE(animator, nullptr);
    // Both start at the wrong end of the road, so the first sample replaces them. The loop must
    // last long enough for the sweep to reach both sides.
    float lowest = RoadWidth, highest = -RoadWidth;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, animator->CurrentLateralOffset());
        highest = std::max(highest, animator->CurrentLateralOffset());
    }
    EXPECT_NEAR(lowest, 0.0f, 0.1f);
    EXPECT_NEAR(highest, RoadWidth / 3.0f, 0.1f);
    // The box the cars steer around covers the whole sweep.
    EXPECT_GE(root->GetComponent<ObstacleBounds>()->Bounds().size().x, RoadWidth / 3.0f);
}

struct CrashCase {
    const char* kind;
    float yaw;
    // Used for the obstacle and for the car, so the car drives straight at it.
    float lateralOffset;
};

class LethalObstacleTest : public ObstaclePrefabsFixture, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(LethalObstacleTest, CrashesACarDrivingIntoIt) {
    const CrashCase& c = GetParam();
    ASSERT_NE(Place(c.kind, 180.0f, c.lateralOffset, c.yaw), nullptr);
    PlayerCarActor* car = PlaceCar(20.0f, c.lateralOffset);
    ASSERT_NE(car, nullptr);
    // False means a crash. The obstacle stands at 180 and the mark is at 185, so a car that goes
    // through it is seen soon after.
    EXPECT_FALSE(DriveUntilPast(*car, c.lateralOffset, 185.0f));
    // Driving stops after the first frame with a crash, so a second entry would mean that one hit
    // was reported twice.
    ASSERT_EQ(crashed.size(), 1u);
    EXPECT_EQ(crashed.front(), car);
    // The car starts at 20, so this rules out a crash on the way that has nothing to do with the
    // obstacle.
    EXPECT_GT(car->DistanceFromStart(), 100.0f);
}

// Six of the seven lethal kinds are driven into. Blinker is left to the activation test, since its
// contact box is on for just part of the time. The kind becomes the test's name, so it has to be
// unique here and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, LethalObstacleTest,
                         ::testing::Values(CrashCase{"Barrier", 0.0f, 0.0f}, CrashCase{"PopUpWall", 0.0f, 0.0f},
                                           CrashCase{"Dropper", 0.0f, 0.0f}, CrashCase{"Spinner", 0.0f, 0.0f},
                                           CrashCase{"Sweeper", 0.0f, 2.0f}, CrashCase{"LevelCrossingGate", 0.0f, -3.0f}),
                         [](const ::testing::TestParamInfo<CrashCase>& param) { return std::string(param.param.kind); });

// Bots and the autopilot plan by the registered span, so it must cover the arm across the lanes it closes.
TEST_F(ObstaclePrefabsTest, GateSpanCoversItsArm) {
    Engine::GameObject* gate = Place("LevelCrossingGate", 150.0f, -2.5f, 0.0f);
    ASSERT_NE(gate, nullptr);
    auto* bounds = gate->GetComponentInChildren<ObstacleBounds>();
    ASSERT_NE(bounds, nullptr);
    RunFrames(2);
    // The gate stands at -2.5 and its span is 4.8 m wide, so the sides are expected at -2.5 - 2.4
    // = -4.9 and -2.5 + 2.4 = -0.1.
    EXPECT_NEAR(bounds->LeftSideLateraloffset(), -4.9f, 0.05f);
    EXPECT_NEAR(bounds->RightSideLateralOffset(), -0.1f, 0.05f);
}

class SoftPropTest : public ObstaclePrefabsFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SoftPropTest, BreaksUnderACarWithoutCrashingIt) {
    Engine::GameObject* root = Place(GetParam(), 150.0f);
    ASSERT_NE(root, nullptr);
    auto* obstacle = root->GetComponent<Obstacle>();
    PlayerCarActor* car = PlaceCar(20.0f, 0.0f);
    ASSERT_NE(car, nullptr);
    // The prop stands at 150 and the mark is at 170, so the car has gone right through it when
    // this returns true.
    EXPECT_TRUE(DriveUntilPast(*car, 0.0f, 170.0f));
    EXPECT_TRUE(crashed.empty());
    // Proves that the car touched the prop. Without it, a car that missed would also finish with
    // no crash.
    EXPECT_TRUE(obstacle->IsInteracted());
    EXPECT_FALSE(obstacle->obstacleObject->activeSelf());
    // The object shown in place of the whole prop after contact. It has to be active while the
    // original is switched off, so the two are not visible together.
    Engine::GameObject* broken = obstacle->replaceObstacleObjectOnInteraction.Get();
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->activeSelf());
    // The pieces shrink away.
    RunFrames(150);
    // With no children the loop below would check nothing.
    ASSERT_GT(broken->transform()->childCount(), 0);
    for (int i = 0; i < broken->transform()->childCount(); ++i)
        EXPECT_FALSE(broken->transform()->GetChild(i)->gameObject()->activeSelf()) << i;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoftPropTest, ::testing::Values("Cone", "CrateStack"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

TEST_F(ObstaclePrefabsTest, HazardsComeAliveWhenACarReachesTheirActivationZone) {
    // All three stand at the same distance, side by side. Their activation zones span the road, so
    // one car in the middle sets off each of them.
    Engine::GameObject* wall = Place("PopUpWall", 150.0f, 4.0f);
    Engine::GameObject* dropper = Place("Dropper", 150.0f, -4.0f);
    Engine::GameObject* blinker = Place("Blinker", 150.0f, 0.0f);
    ASSERT_TRUE(wall && dropper && blinker);
    std::vector<Engine::Rigidbody*> blocks = dropper->GetComponentsInChildren<Engine::Rigidbody>();
    ASSERT_EQ(blocks.size(), 2u);
    // A kinematic body is not moved by gravity, so the blocks stay up until activation clears the
    // flag.
    for (Engine::Rigidbody* block : blocks) EXPECT_TRUE(block->isKinematic());
    auto* beam = blinker->GetComponentInChildren<Tarvo::Animations::RendererBlinker>();
    ASSERT_NE(beam, nullptr);
    EXPECT_FALSE(beam->IsBlinking());
    EXPECT_FALSE(wall->GetComponent<Obstacle>()->obstacleObject->activeSelf());

    // Parked just past the activation zones, short of the hazards.
    PlayerCarActor* car = PlaceCar(40.0f, 0.0f);
    ASSERT_NE(car, nullptr);
    car->SetTargetLateralOffset(0.0f);
    car->EnableCarAcceleration();
    // Ends on the first frame at or beyond 110, or after 600 frames. The assertions below tell the
    // two apart and confirm that the car is still short of the hazards at 150.
    for (int frame = 0; frame < 600 && car->DistanceFromStart() < 110.0f; ++frame) RunFrames(1);
    ASSERT_GT(car->DistanceFromStart(), 110.0f);
    ASSERT_LT(car->DistanceFromStart(), 140.0f);

    EXPECT_TRUE(wall->GetComponent<Obstacle>()->obstacleObject->activeSelf());
    for (Engine::Rigidbody* block : blocks) EXPECT_FALSE(block->isKinematic());
    EXPECT_TRUE(beam->IsBlinking());
    // The beam hurts only while it is shown.
    auto* hit = TriggersOf(blinker, EObstacleTriggerEventType::Interaction).front()->gameObject()->GetComponent<Engine::BoxCollider>();
    auto* shown = beam->rendererComponent.Get();
    // It follows on the next physics step, so it is checked once the beam has held its state for a few frames.
    bool sawOn = false, sawOff = false, last = shown->enabled();
    int held = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        // Counts the frames since the last change. If the beam flips at frame 10, held is 0 there
        // and reaches 3 at frame 13, where checking starts again.
        held = shown->enabled() == last ? held + 1 : 0;
        last = shown->enabled();
        if (held < 3) continue;
        EXPECT_EQ(hit->enabled(), last) << frame;
        (last ? sawOn : sawOff) = true;
    }
    // Both states must have lasted long enough to be compared; a beam that stayed on, or flickered
    // too fast, would otherwise leave half the rule untested.
    EXPECT_TRUE(sawOn && sawOff);
}

TEST_F(ObstaclePrefabsTest, AnUnknownKindIsReportedWithItsLevelAndSkipped) {
    EXPECT_EQ(Place("Piano", 100.0f), nullptr);
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors.front().find("TestLevel"), std::string::npos);
    EXPECT_NE(log->errors.front().find("Piano"), std::string::npos);
    // The refused obstacle must leave nothing behind, so not even an empty object may remain under
    // the level.
    EXPECT_EQ(level->transform()->childCount(), 0);
}

} // namespace
} // namespace ObstacleContentTests
