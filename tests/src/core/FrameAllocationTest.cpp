#include "content/scenes/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/UpdateLayersManager.h"
#include "src/services/Orvane.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameFixture.h"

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

} // namespace
} // namespace Tarvo
