/*
 * Measures headless frames per second after start-up, with preferences kept in a temporary
 * directory. That directory is set before the loop exists, and the clean-up runs once the loop is
 * gone: singletons first, then preferences, then the files.
 */
#include "content/scenes/GameScenes.h"
#include "engine/core/Debug.h"
#include "engine/loop/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/core/SingletonRegistry.h"
#include "src/services/Orvane.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Headless frames of the running game once start-up has reached the (still empty) main scene.
void BM_HeadlessFrameEmptyMainScene(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "velorun_bench_prefs";
    std::filesystem::create_directories(dataDir);
    Engine::PlayerPrefs::SetDataDirectory(dataDir.string());
    {
        Engine::GameLoop loop;
        Tarvo::Velorun::Services::Orvane::Start();
        Tarvo::Velorun::Content::RegisterGameContent();
        Engine::SceneManager::LoadSceneImmediate(Tarvo::Velorun::Content::StartupSceneName);
        // Five untimed frames get start-up out of the way before the measured ones.
        loop.Run(5);
        for (auto _ : state) loop.RunFrame();
        // kIsRate divides the iterations by the elapsed time, which gives frames per second.
        state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    Tarvo::SingletonRegistry::ResetAllForTests();
    Engine::PlayerPrefs::ResetForTests();
    std::filesystem::remove_all(dataDir);
    Engine::Debug::SetConsoleEcho(true);
}
BENCHMARK(BM_HeadlessFrameEmptyMainScene);

} // namespace
