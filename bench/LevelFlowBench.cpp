#include "content/scenes/GameScenes.h"
#include "src/core/EventManager.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/The.h"
#include "src/core/TypeName.h"
#include "src/flow/LevelSetupUtility.h"
#include "src/screens/GameplayScreenUI.h"
#include "src/screens/LevelTransitionWindowUI.h"
#include "src/services/Orvane.h"
#include "src/ui/UIController.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/loop/GameLoop.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PlayerPrefs.h"
#include <GLES3/gl3.h>
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/UIModule.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

using Tarvo::The;

// The headless game up to its first start screen, on the virtual clock.
struct HeadlessGame {
    HeadlessGame() {
        Engine::Debug::SetConsoleEcho(false);
        const auto dataDir = std::filesystem::temp_directory_path() / "velorun_bench_flow";
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Engine::PlayerPrefs::SetDataDirectory(dataDir.string());
        loop.AddModule(&physics);
        loop.AddModule(&ui);
        Tarvo::Velorun::Services::Orvane::Start();
        Tarvo::Velorun::Content::RegisterGameContent();
        Engine::SceneManager::LoadSceneImmediate(Tarvo::Velorun::Content::StartupSceneName);
        RunUntilStartScreen();
    }
    ~HeadlessGame() {
        Tarvo::SingletonRegistry::ResetAllForTests();
        Engine::SceneManager::Reset();
    }

    // The start screen fully up with no transition cover over it; false after a minute of game time.
    bool RunUntilStartScreen() {
        for (int frame = 0; frame < 3000; ++frame) {
            const auto* controller = The::UIController();
            const auto* cover = controller ? controller->GetWindow<Tarvo::Velorun::UI::LevelTransitionWindowUI>() : nullptr;
            const auto* current = controller ? controller->CurrentUI() : nullptr;
            if (current && Tarvo::TypeNameOf(*current) == "StartScreenUI" && current->IsShowed() && cover && !cover->IsActive())
                return true;
            loop.Run(1);
        }
        return false;
    }

    Engine::GameLoop loop{Engine::GameLoopSettings{.virtualClock = true, .virtualFrameDelta = 0.02f}};
    Engine::PhysicsWorld physics;
    Engine::UIModule ui;
};

// From the transition's start to the next start screen up and uncovered: clear the race, unload, load the
// car and the level content, set the level up, the cover's fade in and out and the 0.15 s settle, all on
// the virtual clock, so the wall time is the work of those frames.
void BM_LevelTransition(benchmark::State& state) {
    HeadlessGame game;
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Tarvo::Velorun::LevelSetupUtility::PerformLevelTransition();
        if (!game.RunUntilStartScreen()) return state.SkipWithError("the transition never reached the start screen");
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms_per_transition"] = totalMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelTransition)->Unit(benchmark::kMillisecond)->Iterations(10);

// The interface's share of a race frame: the game canvas with the gameplay screen up, laid out, batched,
// uploaded and submitted, on the thread's CPU clock. args: screen width, height.
void BM_GameplayScreenDraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto window = Engine::Window::Open({"Velorun flow bench", width, height, true});
    if (!window) return state.SkipWithError("no GL context: run with SDL_VIDEODRIVER=offscreen (Mesa) or a display");
    if (!Engine::FontAsset::Default()) return state.SkipWithError("fonts are not installed");
    Engine::Screen::SetSize(width, height);
    {
        HeadlessGame game;
        auto parameters = std::make_shared<Tarvo::Velorun::UI::GameplayScreenUI::Parameters>(6);
        The::UIController()->ChangeScreenUITo<Tarvo::Velorun::UI::GameplayScreenUI>(parameters, false);
        game.loop.Run(50);
        Engine::CanvasRenderer renderer;
        renderer.DrawOverlay(width, height);
        glFinish();
        float speed = 0.0f;
        for (auto _ : state) {
            // A race frame reports speed and progress; the labels change as they do while driving.
            speed = speed > 250.0f ? 0.0f : speed + 1.3f;
            The::EventManager().PlayerCarSpeedChanged.Invoke(speed);
            The::EventManager().LevelProgressChanged.Invoke(speed / 250.0f);
            Engine::Canvas::ForceUpdateCanvases();
            renderer.DrawOverlay(width, height);
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
        state.counters["drawCalls"] = renderer.drawCalls();
        state.counters["quads"] = renderer.quadCount();
    }
}
BENCHMARK(BM_GameplayScreenDraw)->ArgNames({"w", "h"})->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

} // namespace
