#include "app/RaceDirector.h"
#include "content/scenes/GameScenes.h"
#include "engine/core/Debug.h"
#include "engine/loop/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "src/core/SingletonRegistry.h"
#include "src/services/Orvane.h"

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WarmUpRaceFrames = 120;
constexpr int MeasuredFrames = 600;
// Start-up and the countdown take far fewer frames; more means the race never started.
constexpr int MaxFramesToStart = 2000;

// A moment on the wall clock and on the CPU clock of the calling thread. The wall time of a phase also
// holds any wait for other threads (the driver's rasteriser among them); the thread's CPU time does not.
struct Stamp {
    Clock::time_point wall;
    double cpuMs = 0.0;

    static Stamp Now() {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        return {Clock::now(), static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) * 1e-6};
    }
};

// Marks where the simulation of a frame ends: it renders just before the renderer does, after every
// fixed step, update and late update of the frame.
class SimulationEndMark : public Engine::EngineModule {
public:
    void FixedStep(float) override { ++fixedSteps; }
    void Render() override { at = Stamp::Now(); }

    Stamp at;
    int fixedSteps = 0;
};

// Renders just after the renderer: what it took to issue the frame ends here. Presenting is done here
// rather than by the renderer so the swap and the wait for the GPU to finish are timed on their own.
class PresentMark : public Engine::EngineModule {
public:
    explicit PresentMark(Engine::Window& target) : window(target) {}

    void Render() override {
        submitted = Stamp::Now();
        window.Present();
        glFinish();
        presented = Stamp::Now();
    }

    Stamp submitted;
    Stamp presented;

private:
    Engine::Window& window;
};

struct Figure {
    double mean = 0.0;
    double p95 = 0.0;
    double max = 0.0;
};

Figure Summarise(std::vector<double> values) {
    Figure figure;
    if (values.empty()) return figure;
    std::sort(values.begin(), values.end());
    figure.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    // Nearest rank: the smallest value at least 95 % of the frames stay within.
    const size_t rank = (values.size() * 95 + 99) / 100;
    figure.p95 = values[std::max<size_t>(rank, 1) - 1];
    figure.max = values.back();
    return figure;
}

// Milliseconds per frame of one part of the frame.
struct Phase {
    std::vector<double> wall, cpu;

    void Add(const Stamp& from, const Stamp& to) {
        wall.push_back(std::chrono::duration<double, std::milli>(to.wall - from.wall).count());
        cpu.push_back(to.cpuMs - from.cpuMs);
    }
};

struct FrameSamples {
    Phase simulation, submission, simulationAndSubmission, present, frame;
    std::vector<double> drawCalls, triangles;
    int fixedSteps = 0;
};

void PrintTable(const char* level, int width, int height, size_t cars, float frameDelta, const FrameSamples& s) {
    const size_t frames = s.frame.wall.size();
    std::printf("\nFrame bench: %s at %d x %d, %zu cars, %zu frames after warm-up, %.1f ms of game time and %.2f fixed "
                "steps per frame; CPU is the main thread's own\n",
                level, width, height, cars, frames, frameDelta * 1000.0f, s.fixedSteps / static_cast<double>(frames));
    std::printf("  %-30s %10s %10s %10s %10s\n", "per frame (ms)", "wall mean", "wall p95", "CPU mean", "CPU p95");
    auto phase = [](const char* name, const Phase& p) {
        const Figure wall = Summarise(p.wall), cpu = Summarise(p.cpu);
        std::printf("  %-30s %10.3f %10.3f %10.3f %10.3f\n", name, wall.mean, wall.p95, cpu.mean, cpu.p95);
    };
    phase("simulation", s.simulation);
    phase("render submission", s.submission);
    phase("simulation + submission", s.simulationAndSubmission);
    phase("present + GPU wait", s.present);
    phase("total frame", s.frame);
    std::printf("  %-30s %10s %10s %10s\n", "per frame", "mean", "p95", "max");
    auto count = [](const char* name, const std::vector<double>& values) {
        const Figure f = Summarise(values);
        std::printf("  %-30s %10.1f %10.0f %10.0f\n", name, f.mean, f.p95, f.max);
    };
    count("draw calls", s.drawCalls);
    count("triangles", s.triangles);
    std::fflush(stdout);
}

void MeasureRaceFrames(benchmark::State& state, Engine::Window& window, const char* level) {
    // Outlives the loop, which frees the meshes and textures of the race first.
    Engine::Renderer renderer;
    // The virtual clock paces frames at the game's target frame rate, so both resolutions simulate the
    // very same race.
    Engine::GameLoop loop(Engine::GameLoopSettings{.virtualClock = true, .virtualFrameDelta = 0.0f});
    Engine::PhysicsWorld physics;
    Engine::ScriptedInput finger;
    Velorun::RaceDirector race({.level = level, .seed = 5, .autoplay = true}, &finger, true, false);
    SimulationEndMark simulated;
    PresentMark present(window);
    loop.AddModule(&window);
    loop.AddModule(&finger);
    loop.AddModule(&race);
    loop.AddModule(&physics);
    loop.AddModule(&simulated);
    loop.AddModule(&renderer);
    loop.AddModule(&present);
    Tarvo::Velorun::Services::Orvane::Start();
    Tarvo::Velorun::Content::RegisterGameContent();
    Engine::SceneManager::LoadSceneImmediate(Tarvo::Velorun::Content::StartupSceneName);

    auto started = [&] { return race.Session() && race.Session()->IsStarted(); };
    for (int i = 0; i < MaxFramesToStart && !started(); ++i) loop.RunFrame();
    if (!started()) {
        state.SkipWithError(("the race did not start: " + race.StartError()).c_str());
        return;
    }
    loop.Run(WarmUpRaceFrames);

    FrameSamples samples;
    simulated.fixedSteps = 0;
    for (auto _ : state) {
        const Stamp start = Stamp::Now();
        loop.RunFrame();
        const Stamp end = Stamp::Now();
        samples.simulation.Add(start, simulated.at);
        samples.submission.Add(simulated.at, present.submitted);
        samples.simulationAndSubmission.Add(start, present.submitted);
        samples.present.Add(present.submitted, present.presented);
        samples.frame.Add(start, end);
        samples.drawCalls.push_back(renderer.drawCalls());
        samples.triangles.push_back(renderer.triangles());
    }
    samples.fixedSteps = simulated.fixedSteps;

    const size_t cars = race.Session()->Cars().size();
    PrintTable(level, window.width(), window.height(), cars, loop.FrameDelta(), samples);
    if (race.Session()->IsOver()) state.SkipWithError("the race ended while frames were measured");
    state.counters["cars"] = static_cast<double>(cars);
    state.counters["sim_ms"] = Summarise(samples.simulation.wall).mean;
    state.counters["submit_ms"] = Summarise(samples.submission.wall).mean;
    state.counters["submit_cpu_ms"] = Summarise(samples.submission.cpu).mean;
    state.counters["sim_submit_p95_ms"] = Summarise(samples.simulationAndSubmission.wall).p95;
    state.counters["draw_calls"] = Summarise(samples.drawCalls).mean;
    state.counters["triangles"] = Summarise(samples.triangles).mean;
}

// Frames of a race of the player's car on the autopilot and the bots on a busy level, drawn offscreen
// through the real renderer, along the same start-up and race path as `velorun --race LEVEL --autoplay`.
// Each benchmark iteration is one frame; the table splits it into the simulation (fixed steps and
// updates), the renderer issuing the frame, and the present with the wait for the GPU.
void BM_RenderedRaceFrames(benchmark::State& state, const char* level, int width, int height) {
    // Never a visible window; an explicit driver choice still wins.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::Debug::SetConsoleEcho(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "velorun_bench_frames";
    std::filesystem::create_directories(dataDir);
    Engine::PlayerPrefs::SetDataDirectory(dataDir.string());
    // The context stays current until the game has let go of everything it drew with.
    if (auto window = Engine::Window::Open({"Velorun frame bench", width, height, true})) {
        MeasureRaceFrames(state, *window, level);
        Engine::Application::ResetQuitRequest();
        Tarvo::SingletonRegistry::ResetAllForTests();
        Engine::SceneManager::Reset();
    } else {
        state.SkipWithError("no GL context: run with SDL_VIDEODRIVER=offscreen (Mesa) or a display");
    }
    Engine::PlayerPrefs::ResetForTests();
    std::filesystem::remove_all(dataDir);
    Engine::Debug::SetConsoleEcho(true);
}
BENCHMARK_CAPTURE(BM_RenderedRaceFrames, Candy_4_540x960, "Candy_4", 540, 960)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(MeasuredFrames);
BENCHMARK_CAPTURE(BM_RenderedRaceFrames, Candy_4_1080x1920, "Candy_4", 1080, 1920)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(MeasuredFrames);

} // namespace
