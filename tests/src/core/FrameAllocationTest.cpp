#include "content/scenes/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "src/cars/CarActor.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/UpdateLayersManager.h"
#include "src/services/Orvane.h"
#include "tests/src/level/RaceFixture.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameFixture.h"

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

using RaceFrameAllocation = RaceTests::RaceFixture;

// Six cars well under way: every car drives, steers, tracks its place and meets the road's triggers each
// frame, and none of that may reach the heap.
TEST_F(RaceFrameAllocation, SteadyFramesOfASixCarRaceAllocateNothing) {
    std::string error;
    session = Velorun::RaceSession::Begin({.level = "Railway_1", .seed = 3}, &finger, error);
    ASSERT_NE(session, nullptr) << error;
    ASSERT_EQ(session->Cars().size(), 6u);
    RunFrames(50 + 150);  // the countdown, then three seconds of racing
    ASSERT_TRUE(session->IsStarted());
    ASSERT_FALSE(session->IsOver());
    std::vector<float> startSpeeds;
    for (const Velorun::CarActor* car : session->Cars()) startSpeeds.push_back(car->SpeedInKmPerHour());

    const int frames = 300;
    std::vector<size_t> perFrame(frames);
    {
        TestSupport::AllocationCounter counter;
        for (int frame = 0; frame < frames; ++frame) {
            const size_t before = counter.Count();
            RunFrames(1);
            perFrame[frame] = counter.Count() - before;
        }
    }
    size_t total = 0;
    for (size_t count : perFrame) total += count;
    EXPECT_EQ(total, 0u) << "first frame " << perFrame.front() << ", last frame " << perFrame.back();
    ASSERT_FALSE(session->IsOver());
    for (size_t i = 0; i < startSpeeds.size(); ++i) EXPECT_GT(startSpeeds[i], 20.0f) << "car " << i;
}

} // namespace
} // namespace Tarvo
