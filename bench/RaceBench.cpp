/*
 * Runs complete autopilot races without a display and derives speed, step cost and memory figures
 * from them. Every iteration builds its own loop, physics, input and director, loads the startup
 * scene, runs the race and then resets the global state for the next one. Totals come from the
 * race session's own report and become counters only after the last iteration.
 */
#include "app/RaceDirector.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Debug.h"
#include "engine/loop/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/core/SingletonRegistry.h"
#include "src/services/Orvane.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

namespace {

// A whole headless race with the autopilot, through the same start-up and race path as
// `velorun --headless --race LEVEL --autoplay`: simulated seconds per wall second, the cost of one
// physics step per car (everything the game does per step included) and the peak resident memory.
void BM_HeadlessRace(benchmark::State& state, const char* level) {
    Engine::Debug::SetConsoleEcho(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "velorun_bench_race";
    std::filesystem::create_directories(dataDir);
    Engine::PlayerPrefs::SetDataDirectory(dataDir.string());
    double simulated = 0.0, wall = 0.0, carSteps = 0.0;
    for (auto _ : state) {
        {
            // This inner block destroys the director, input, physics and loop before the global
            // resets below. The loop is declared first and so outlives the modules whose addresses
            // it receives.
            Engine::GameLoop loop(Engine::GameLoopSettings{.virtualClock = true, .virtualFrameDelta = 0.02f});
            Engine::PhysicsWorld physics;
            Engine::ScriptedInput finger;
            Velorun::RaceDirector race({.level = level, .seed = 5, .autoplay = true}, &finger, false, false);
            loop.AddModule(&finger);
            loop.AddModule(&race);
            loop.AddModule(&physics);
            Tarvo::Velorun::Services::Orvane::Start();
            Tarvo::Velorun::Content::RegisterGameContent();
            Engine::SceneManager::LoadSceneImmediate(Tarvo::Velorun::Content::StartupSceneName);
            // At 0.02 s a frame, 60000 frames allow 1200 s of game time.
            loop.Run(60000);
            if (const auto* session = race.Session()) {
                const auto& report = session->Report();
                // Reporting the error does not leave the loop body, so the resets below still run
                // after a failed race.
                if (!report.completed) state.SkipWithError(("race failed: " + report.failure).c_str());
                simulated += report.simulatedSeconds;
                wall += report.wallSeconds;
                // Steps times cars: 60 simulated seconds at a fixed step of 0.02 with 4 cars add
                // 12000.
                carSteps += report.simulatedSeconds / Engine::Time::fixedDeltaTime() * static_cast<double>(report.cars.size());
                state.counters["cars"] = static_cast<double>(report.cars.size());
            }
        }
        Engine::Application::ResetQuitRequest();
        Tarvo::SingletonRegistry::ResetAllForTests();
        Engine::SceneManager::Reset();
    }
    // Without any session report wall stays 0, and the ratios are left out.
    if (wall > 0.0) {
        state.counters["sim_s_per_wall_s"] = simulated / wall;
        state.counters["us_per_car_step"] = wall * 1e6 / carSteps;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB. It is the peak of the whole process, so a later benchmark
    // also carries the peak of earlier ones.
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    Engine::PlayerPrefs::ResetForTests();
    std::filesystem::remove_all(dataDir);
    Engine::Debug::SetConsoleEcho(true);
}
BENCHMARK_CAPTURE(BM_HeadlessRace, Railway_1, "Railway_1")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HeadlessRace, Space_4, "Space_4")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
