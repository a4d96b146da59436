#include "app/GameSession.h"

#include "content/scenes/GameScenes.h"
#include "engine/core/Debug.h"
#include "engine/core/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "src/core/EnterPoint.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/PlayerSettings.h"
#include "src/services/Orvane.h"

#include <filesystem>
#include <memory>

namespace Velorun {
namespace {

constexpr int DefaultHeadlessFrames = 600;

bool PrepareDataDirectory(const std::string& dir) {
    if (dir.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        Engine::Debug::LogError("Cannot use data folder '" + dir + "': " + error.message());
        return false;
    }
    Engine::PlayerPrefs::SetDataDirectory(dir);
    return true;
}

void SaveOnQuit() {
    using namespace Tarvo::Velorun;
    if (PlayerProfile::Current()) PlayerProfile::Current()->Save();
    if (PlayerSettings::Current()) PlayerSettings::Current()->Save();
    Engine::PlayerPrefs::Save();
}

} // namespace

int RunGame(const CommandLine& line) {
    if (!PrepareDataDirectory(line.dataDir)) return 1;
    Engine::Random::InitState(line.seed);
    Tarvo::Velorun::Startup::EnterPoint::SetDebugMenuEnabled(line.debugMenu);
    Tarvo::Velorun::Services::Orvane::Start();

    std::unique_ptr<Engine::Window> window;
    if (!line.headless && Engine::Window::DisplayAvailable()) {
        window = Engine::Window::Open({"Velorun", line.width, line.height});
    }
    if (!window) Engine::Debug::Log("Running headless");
    // Headless runs have no renderer at all, so they never touch GL.
    std::unique_ptr<Engine::Renderer> renderer;
    if (window) renderer = std::make_unique<Engine::Renderer>(window.get());

    int frames = line.frames;
    if (!window && frames < 0) frames = DefaultHeadlessFrames;
    {
        Engine::GameLoop loop(Engine::GameLoopSettings{.virtualClock = !window});
        Engine::PhysicsWorld physics;
        if (window) loop.AddModule(window.get());
        loop.AddModule(&physics);
        // After physics: the renderer records body poses after each step.
        if (renderer) loop.AddModule(renderer.get());
        Tarvo::Velorun::Content::RegisterGameContent();
        Engine::SceneManager::LoadSceneImmediate(Tarvo::Velorun::Content::StartupSceneName);
        loop.Run(frames);
        SaveOnQuit();
    }
    return 0;
}

} // namespace Velorun
