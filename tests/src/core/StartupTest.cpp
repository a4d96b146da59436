/*
 * Boots the game's startup scene and follows it to the main scene. Loading the startup scene
 * builds the services at once; frames of 0.1 s then carry the sequence on, either quickly when the
 * SDK has been started or after a timeout when it has not. Tests set the SDK and debug-menu state
 * before booting, and watch the active scene, the captured log and the console.
 */
#include "content/scenes/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/Logger.h"
#include "src/startup/EnterPoint.h"
#include "src/core/TimersManager.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/input/InputController.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/PlayerSettings.h"
#include "src/services/Orvane.h"
#include "tests/support/GameFixture.h"

namespace Tarvo::Velorun {
namespace {

class StartupSequence : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        frameDelta = 0.1f;
        GameFixture::SetUp();
        Content::RegisterGameContent();
    }
    // Loads the scene without running a frame, so tests can look at the state between the boot and
    // the first update.
    void Boot() { Engine::SceneManager::LoadSceneImmediate(Content::StartupSceneName); }
    std::string ActiveScene() { return Engine::SceneManager::GetActiveScene()->name(); }
};

TEST_F(StartupSequence, BuildsTheServicesBeforeTheFirstFrame) {
    Boot();
    EXPECT_EQ(Engine::Application::targetFrameRate(), 90);
    ASSERT_NE(UpdateLayersManager::Instance(), nullptr);
    // Existing is not enough: a manager gets its updates only if it is registered in its layer.
    EXPECT_TRUE(UpdateLayersManager::Instance()->GetUpdaterForLayer(EUpdateLayer::Common).Contains(&TimersManager::Instance()));
    EXPECT_TRUE(UpdateLayersManager::Instance()->GetUpdaterForLayer(EUpdateLayer::Input).Contains(&Input::InputController::Instance()));
    EXPECT_NE(PlayerProfile::Current(), nullptr);
    EXPECT_NE(PlayerSettings::Current(), nullptr);
}

TEST_F(StartupSequence, WithTheSdkReadyTheMainSceneIsRequestedAfterOneFrame) {
    Services::Orvane::Start();
    Boot();
    RunFrames(1);
    EXPECT_TRUE(log->Contains("All Initialization Processes Completed"));
    // Initialization is already complete, but the scene switch takes effect one frame later.
    EXPECT_EQ(ActiveScene(), Content::StartupSceneName);
    RunFrames(1);
    EXPECT_EQ(ActiveScene(), "MainScene");
    EXPECT_TRUE(log->Contains("sceneName:  MainScenemainSceneName:  MainScene"));
    // The root updater lives on across the scene load.
    EXPECT_NE(Engine::FindObjectOfType<UpdatesSystem>(), nullptr);
}

TEST_F(StartupSequence, WithoutTheSdkStartupGoesOnAfterEightSecondsOfFrameTime) {
    Boot();
    // 79 frames make 7.9 s, just short of the eight-second limit. Five more reach 8.4 s, which
    // leaves room for rounding and for the scene switch.
    RunFrames(79);
    EXPECT_EQ(ActiveScene(), Content::StartupSceneName);
    RunFrames(5);
    EXPECT_EQ(ActiveScene(), "MainScene");
    // Startup moved on through the timeout, not because initialization finished.
    EXPECT_FALSE(log->Contains("All Initialization Processes Completed"));
}

TEST_F(StartupSequence, AMissingDebugToolIsReportedAndStartupGoesOn) {
    Startup::EnterPoint::SetDebugMenuEnabled(true);
    Services::Orvane::Start();
    Boot();
    // The setting has been read during Boot, so it can be turned off again at once and does not
    // leak into later tests.
    Startup::EnterPoint::SetDebugMenuEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(log->Contains("UI/DebugMenu"));
    EXPECT_EQ(ActiveScene(), "MainScene");
}

TEST_F(StartupSequence, WithTheDebugMenuTheConsoleMirrorsTheLogIntoTheMainScene) {
    Startup::EnterPoint::SetDebugMenuEnabled(true);
    Services::Orvane::Start();
    Boot();
    // Switched off before the first ASSERT, since a failing ASSERT leaves the test and would skip
    // this line.
    Startup::EnterPoint::SetDebugMenuEnabled(false);
    ASSERT_NE(Logger::s_Instance, nullptr);
    RunFrames(2);
    ASSERT_EQ(ActiveScene(), "MainScene");
    // Checked again after the scene change: the console has to survive the load to show messages
    // from the startup scene.
    ASSERT_NE(Logger::s_Instance, nullptr);
    EXPECT_NE(Logger::s_Instance->currentlyActiveTextComponent->text().find("All Initialization Processes Completed"),
              std::string::npos);
}

TEST_F(StartupSequence, WithoutTheDebugMenuThereIsNoConsole) {
    Services::Orvane::Start();
    Boot();
    RunFrames(2);
    EXPECT_EQ(Logger::s_Instance, nullptr);
}

} // namespace
} // namespace Tarvo::Velorun
