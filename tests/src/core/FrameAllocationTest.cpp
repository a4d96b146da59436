#include "content/scenes/GameScenes.h"
#include "content/ui/GameCanvas.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "src/screens/GameplayScreenUI.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/ui/UIController.h"
#include "tests/src/screens/HudFixture.h"
#include "engine/core/SceneManager.h"
#include "src/cars/CarActor.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/UpdateLayersManager.h"
#include "src/services/Orvane.h"
#include "tests/src/level/RaceFixture.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo {
namespace {

class FrameAllocation : public TestSupport::GameFixture {};

TEST_F(FrameAllocation, SteadyFramesOfTheRunningGameAllocateNothing) {
    Velorun::Services::Orvane::Start();
    Velorun::Content::RegisterGameContent();
    Engine::SceneManager::LoadSceneImmediate(Velorun::Content::StartupSceneName);
    struct Counting : IUpdatable {
        bool CanBeRemovedFromUpdate() const override { return false; }
        void UpdateObject(float) override { ++updates; }
        int updates = 0;
    } onEveryLayer[9];
    for (int layer = 0; layer < 9; ++layer)
        UpdateLayersManager::Instance()->AddToLayer(&onEveryLayer[layer], static_cast<EUpdateLayer>(layer));
    RunFrames(10);  // start-up has reached the main scene
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), "MainScene");

    TestSupport::AllocationCounter counter;
    RunFrames(200);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_GT(onEveryLayer[0].updates, 200);
}

class RaceFrameAllocation : public RaceTests::RaceFixture {
protected:
    // Six cars, through the countdown and three seconds of racing.
    void StartRace() {
        std::string error;
        session = Velorun::RaceSession::Begin({.level = "Railway_1", .seed = 3}, &finger, error);
        ASSERT_NE(session, nullptr) << error;
        ASSERT_EQ(session->Cars().size(), 6u);
        RunFrames(50 + 150);
        ASSERT_TRUE(session->IsStarted());
        ASSERT_FALSE(session->IsOver());
    }

    // What each of `frames` more frames takes from the heap; every car must be driving meanwhile.
    std::vector<size_t> CountAllocationsPerFrame(int frames) {
        std::vector<float> startSpeeds;
        for (const Velorun::CarActor* car : session->Cars()) startSpeeds.push_back(car->SpeedInKmPerHour());
        std::vector<size_t> perFrame(frames);
        {
            TestSupport::AllocationCounter counter;
            for (frame = 0; frame < frames; ++frame) {
                const size_t before = counter.Count();
                RunFrames(1);
                perFrame[frame] = counter.Count() - before;
            }
        }
        EXPECT_FALSE(session->IsOver());
        for (size_t i = 0; i < startSpeeds.size(); ++i) EXPECT_GT(startSpeeds[i], 20.0f) << "car " << i;
        return perFrame;
    }

    // The frame being counted.
    int frame = 0;
};

// Six cars well under way: every car drives, steers, tracks its place and meets the road's triggers each
// frame, and none of that may reach the heap.
TEST_F(RaceFrameAllocation, SteadyFramesOfASixCarRaceAllocateNothing) {
    StartRace();
    const std::vector<size_t> perFrame = CountAllocationsPerFrame(300);
    size_t total = 0;
    for (size_t count : perFrame) total += count;
    EXPECT_EQ(total, 0u) << "first frame " << perFrame.front() << ", last frame " << perFrame.back();
}

// The same with the race HUD up: the gameplay screen takes every speed and progress report and the place
// billboards look their cars up in the race in progress each frame. Only a frame in which the player's
// place changes may build a string, the new place's text.
TEST_F(RaceFrameAllocation, SteadyFramesWithTheRaceHudAllocateNothing) {
    Engine::UIModule ui;
    loop->AddModule(&ui);
    Velorun::Content::GameCanvas::RegisterAll();
    ASSERT_NE(Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(Velorun::Content::GameCanvas::Path)), nullptr);
    The::UIController()->ChangeScreenUITo<Velorun::UI::GameplayScreenUI>(
        std::make_shared<Velorun::UI::GameplayScreenUI::Parameters>(6), false);
    StartRace();
    HudTests::FakeRaceInProgress race;
    int place = 0;
    for (const Velorun::CarActor* car : session->Cars()) race.places[car->InstanceID()] = ++place;
    RunFrames(5);  // the place billboards have written their places
    const auto* screen = The::UIController()->GetWindow<Velorun::UI::GameplayScreenUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isActiveAndEnabled());
    const std::string speedBefore = screen->carSpeedLabel->text();
    std::vector<bool> placeChanged(300, false);
    The::EventManager().PlayerCarPlaceInRaceChanged.Subscribe(Action<int>([&](int) { placeChanged[frame] = true; }));
    const std::vector<size_t> perFrame = CountAllocationsPerFrame(300);
    for (size_t i = 0; i < perFrame.size(); ++i) {
        if (placeChanged[i]) continue;
        EXPECT_EQ(perFrame[i], 0u) << "frame " << i;
    }
    EXPECT_NE(screen->carSpeedLabel->text(), speedBefore) << "the speed label kept changing";
}

} // namespace
} // namespace Tarvo
