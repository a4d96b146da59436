/*
 * Checks how the tracker turns car distances into race places, level progress and finish events.
 * The fixture builds a straight road, subscribes recorders to the shared event manager, and
 * MakeCars then creates the cars and the tracker. Two paths lead into the tracker: UpdateObject
 * recomputes places, and CarPositionChanged drives progress and finishing once Enable has been
 * called. Tests of the first path can call UpdateObject by hand without enabling; tests of the
 * second go through MovePlayer or invoke the event for a bot.
 */
#include "src/race/CarPositionsTracker.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "tests/src/cars/CarTestFixture.h"
#include "tests/src/cars/StubCarActor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tarvo::Velorun::CarActor;
using Tarvo::Velorun::CarPositionsTracker;

// The player's car standing at a set distance.
class StubPlayerCarActor : public Tarvo::Velorun::PlayerCarActor {
public:
    float standingDistance = 0.0f;
    float DistanceFromStart() const override { return standingDistance; }
};

// A 100 m road with the start line at 10 m and the finish at 90 m.
class CarPositionsTrackerTest : public CarTests::CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        road = &BuildStraightRoad(100.0f, 10.0f);
        auto& events = Tarvo::The::EventManager();
        events.LevelProgressChanged.Subscribe(Tarvo::Action<float>([this](float p) { progress.push_back(p); }));
        events.PlayerCarPlaceInRaceChanged.Subscribe(Tarvo::Action<int>([this](int p) { places.push_back(p); }));
        events.CarFinished.Subscribe(Tarvo::Action<CarActor*>([this](CarActor* car) {
            // The player is looked up when the event fires, not when subscribing: at this point
            // MakeCars has not run and the pointer is still null.
            order.push_back(car == player ? "CarFinished(player)" : "CarFinished(bot)");
        }));
        events.PlayerFinished.Subscribe(Tarvo::Action<>([this] { order.push_back("PlayerFinished"); }));
    }

    // Bots in list order, then the player's car last.
    void MakeCars(const std::vector<float>& botDistances, float playerDistance) {
        for (float distance : botDistances) {
            auto* bot = Engine::GameObject::Create("Bot")->AddComponent<CarTests::StubCarActor>();
            bot->standingDistance = distance;
            bots.push_back(bot);
            cars.push_back(bot);
        }
        player = Engine::GameObject::Create("Player")->AddComponent<StubPlayerCarActor>();
        player->standingDistance = playerDistance;
        // Being last in the list matters for ties: in the place map a bot level with the player
        // comes before him.
        cars.push_back(player);
        // The normalized points 0.1 and 0.9 on 100 m of road give the lines at 10 m and 90 m.
        tracker = std::make_unique<CarPositionsTracker>(cars, *road, 0.1f, 0.9f);
    }

    void MovePlayer(float distance) {
        // The distance has to be set before the event, because the tracker reads it while the
        // event is being handled.
        player->standingDistance = distance;
        Tarvo::The::EventManager().CarPositionChanged.Invoke(player);
    }

    const Tarvo::Velorun::RoadSlicesMap* road = nullptr;
    std::vector<CarTests::StubCarActor*> bots;
    StubPlayerCarActor* player = nullptr;
    std::vector<CarActor*> cars;
    std::unique_ptr<CarPositionsTracker> tracker;
    std::vector<float> progress;
    std::vector<int> places;
    std::vector<std::string> order;
};

TEST_F(CarPositionsTrackerTest, StartAndFinishDistancesComeFromTheNormalizedPoints) {
    MakeCars({}, 0.0f);
    EXPECT_FLOAT_EQ(tracker->trackStartPointDistanceFromStart, 10.0f);
    EXPECT_FLOAT_EQ(tracker->trackFinishPointDistanceFromStart, 90.0f);
}

struct PlaceCase {
    std::vector<float> bots;
    float player;
    int expectedPlace;
};

class CarPositionsTrackerPlaceTest : public CarPositionsTrackerTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(CarPositionsTrackerPlaceTest, PlayerPlaceCountsLevelCarsAsAhead) {
    MakeCars(GetParam().bots, GetParam().player);
    tracker->UpdateObject(0.02f);
    EXPECT_EQ(tracker->PlayerCarPlace(), GetParam().expectedPlace);
    // Exactly one entry, even for place 1: the first update reports the place whatever it is.
    EXPECT_EQ(places, std::vector<int>{GetParam().expectedPlace});
}

// With bots at 30, 30 and 10 and the player at 30, the two level bots count as ahead, which gives
// place 3. Without bots the place is 1, even before the start line.
INSTANTIATE_TEST_SUITE_P(TrackerPlaces, CarPositionsTrackerPlaceTest,
                         ::testing::Values(PlaceCase{{10.0f, 20.0f}, 30.0f, 1}, PlaceCase{{40.0f, 20.0f}, 30.0f, 2},
                                           PlaceCase{{40.0f, 50.0f}, 30.0f, 3},
                                           PlaceCase{{30.0f, 30.0f, 10.0f}, 30.0f, 3}, PlaceCase{{}, 5.0f, 1}));

TEST_F(CarPositionsTrackerTest, PlaceChangeIsRaisedOnlyWhenThePlaceDiffers) {
    MakeCars({50.0f}, 30.0f);
    tracker->UpdateObject(0.02f);
    tracker->UpdateObject(0.02f);
    // Moving from 30 to 60 passes the bot at 50, so the place goes from 2 to 1. The second update
    // above changed nothing and left no entry.
    player->standingDistance = 60.0f;
    tracker->UpdateObject(0.02f);
    EXPECT_EQ(places, (std::vector<int>{2, 1}));
}

TEST_F(CarPositionsTrackerTest, PlaceMapOrdersByDistanceAndKeepsListOrderOnTies) {
    MakeCars({20.0f, 40.0f, 20.0f}, 40.0f);
    tracker->UpdateObject(0.02f);
    // The bot and the player both stand at 40, and the bot comes first in the list, so they take 1
    // and 2. The two bots at 20 follow in list order as 3 and 4.
    EXPECT_EQ(tracker->CarIDToCarPlaceMap.at(bots[1]->InstanceID()), 1);
    EXPECT_EQ(tracker->CarIDToCarPlaceMap.at(player->InstanceID()), 2);
    EXPECT_EQ(tracker->CarIDToCarPlaceMap.at(bots[0]->InstanceID()), 3);
    EXPECT_EQ(tracker->CarIDToCarPlaceMap.at(bots[2]->InstanceID()), 4);
}

struct ProgressCase {
    float distance;
    float expected;
};

class CarPositionsTrackerProgressTest : public CarPositionsTrackerTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(CarPositionsTrackerProgressTest, ProgressIsTheClampedShareBetweenStartAndFinish) {
    MakeCars({}, 0.0f);
    // Progress is raised in answer to the position event, which an enabled tracker listens to.
    tracker->Enable();
    MovePlayer(GetParam().distance);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_FLOAT_EQ(progress[0], GetParam().expected);
}

// The share is (distance - 10) / 80: 30 m gives 20 / 80 = 0.25 and 89 m gives 79 / 80 = 0.9875. At
// 0 m the raw value is -0.125 and is clamped to 0.
INSTANTIATE_TEST_SUITE_P(TrackerProgress, CarPositionsTrackerProgressTest,
                         ::testing::Values(ProgressCase{0.0f, 0.0f}, ProgressCase{10.0f, 0.0f}, ProgressCase{30.0f, 0.25f},
                                           ProgressCase{50.0f, 0.5f}, ProgressCase{89.0f, 0.9875f}));

TEST_F(CarPositionsTrackerTest, ABotMovingRaisesNoProgress) {
    MakeCars({50.0f}, 0.0f);
    tracker->Enable();
    Tarvo::The::EventManager().CarPositionChanged.Invoke(bots[0]);
    EXPECT_TRUE(progress.empty());
}

TEST_F(CarPositionsTrackerTest, PlayerCrossingTheFinishRaisesCarFinishedThenPlayerFinishedAndProgressStops) {
    MakeCars({}, 80.0f);
    tracker->Enable();
    MovePlayer(95.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"CarFinished(player)", "PlayerFinished"}));
    EXPECT_TRUE(tracker->isPlayerFinished);
    // Drops whatever the crossing itself recorded, so that the next check sees the second move
    // alone.
    progress.clear();
    MovePlayer(98.0f);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(CarPositionsTrackerTest, ABotFinishesOnceAndDoesNotFinishThePlayer) {
    MakeCars({95.0f}, 20.0f);
    tracker->Enable();
    auto& events = Tarvo::The::EventManager();
    events.CarPositionChanged.Invoke(bots[0]);
    // The car is still past the line, but its id is already in finishedCarIDs, so the repeated
    // event reports nothing.
    events.CarPositionChanged.Invoke(bots[0]);
    EXPECT_EQ(order, std::vector<std::string>{"CarFinished(bot)"});
    EXPECT_FALSE(tracker->isPlayerFinished);
    EXPECT_TRUE(tracker->finishedCarIDs.contains(bots[0]->InstanceID()));
}

TEST_F(CarPositionsTrackerTest, ReachingTheFinishExactlyCounts) {
    MakeCars({}, 80.0f);
    tracker->Enable();
    // The finish lies at exactly 90 m, so the comparison has to include equality.
    MovePlayer(90.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"CarFinished(player)", "PlayerFinished"}));
}

TEST_F(CarPositionsTrackerTest, PlaceFreezesAfterThePlayerFinishesWhileTheMapKeepsUpdating) {
    MakeCars({50.0f}, 30.0f);
    tracker->Enable();
    tracker->UpdateObject(0.02f);
    // Raised by hand while the player stands at 30 m: the enabled tracker takes the finish from
    // the event itself, not just from its own crossing check.
    Tarvo::The::EventManager().PlayerFinished.Invoke();
    EXPECT_TRUE(tracker->isPlayerFinished);
    player->standingDistance = 60.0f;
    tracker->UpdateObject(0.02f);
    EXPECT_EQ(tracker->PlayerCarPlace(), 2);
    EXPECT_EQ(places, std::vector<int>{2});
    // At 60 m the player leads the bot at 50, and the map says so, while the reported place stays
    // at the 2 he finished with.
    EXPECT_EQ(tracker->CarIDToCarPlaceMap.at(player->InstanceID()), 1);
}

TEST_F(CarPositionsTrackerTest, PlaceFreezesWhileThePlayerRespawns) {
    MakeCars({50.0f}, 30.0f);
    tracker->UpdateObject(0.02f);
    player->TriggerRespawn(30.0f, 5.0f);
    // If the respawn had not begun, the frozen place checked below would mean nothing.
    ASSERT_TRUE(player->IsRespawning());
    player->standingDistance = 60.0f;
    tracker->UpdateObject(0.02f);
    EXPECT_EQ(tracker->PlayerCarPlace(), 2);
    EXPECT_EQ(places, std::vector<int>{2});
}

TEST_F(CarPositionsTrackerTest, EnabledTrackerRunsAfterEveryFrame) {
    MakeCars({50.0f}, 30.0f);
    tracker->Enable();
    tracker->Enable();
    // No UpdateObject call here: once enabled, the tracker is updated by the frame itself.
    // Enabling it twice beforehand is allowed.
    RunFrames(1);
    EXPECT_EQ(tracker->CarIDToCarPlaceMap.size(), 2u);
    EXPECT_EQ(places, std::vector<int>{2});
}

TEST_F(CarPositionsTrackerTest, LevelClearedDisablesAndEmptiesThePlaceMap) {
    MakeCars({50.0f}, 30.0f);
    tracker->Enable();
    RunFrames(1);
    ASSERT_FALSE(tracker->CarIDToCarPlaceMap.empty());
    Tarvo::The::EventManager().LevelCleared.Invoke();
    EXPECT_FALSE(tracker->isEnabled);
    EXPECT_TRUE(tracker->CarIDToCarPlaceMap.empty());
    // Both paths are tried after the clear. A frame must not fill the map again, and a move to 95
    // m, past the finish, must raise neither progress nor a finish.
    RunFrames(1);
    MovePlayer(95.0f);
    EXPECT_TRUE(tracker->CarIDToCarPlaceMap.empty());
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(progress.empty());
}

} // namespace
