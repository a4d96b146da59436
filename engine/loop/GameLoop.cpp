/*
 * Drives the engine frame by frame. RunFrame settles the frame's delta, applies pending scene and
 * resource work, gathers input, runs as many fixed steps as the elapsed time covers, then updates,
 * renders and ends the frame. On the virtual clock the delta is FrameDelta and no sleep follows;
 * on the real clock it is measured between frame starts.
 */
#include "engine/loop/GameLoop.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"

#include <thread>

namespace Engine {

GameLoop::GameLoop(GameLoopSettings loopSettings) : settings(loopSettings) {
    Time::Reset();
    Input::Reset();
    Application::ResetQuitRequest();
}

GameLoop::~GameLoop() {
    TweenManager::KillAll();
    RoutineScheduler::StopAll();
    SceneManager::Reset();
    Resources::UnloadAll();
}

float GameLoop::FrameDelta() const {
    if (settings.virtualFrameDelta > 0.0f) return settings.virtualFrameDelta;
    const int rate = Application::targetFrameRate();
    return rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f / 60.0f;
}

void GameLoop::RunFrame() {
    const auto frameStart = std::chrono::steady_clock::now();
    float realDelta = FrameDelta();
    if (!settings.virtualClock) {
        // The first frame has no earlier start to measure from, so it uses the nominal delta.
        realDelta = firstFrame ? FrameDelta() : std::chrono::duration<float>(frameStart - lastFrame).count();
    }
    firstFrame = false;
    lastFrame = frameStart;

    SceneManager::ProcessPending();
    Resources::ProcessPending();
    Time::BeginFrame(realDelta);
    Input::BeginFrame();
    // Modules such as ScriptedInput report to Input here, so Input must have rolled its per-frame
    // flags already.
    for (EngineModule* m : modules) m->BeginFrame();

    World::RunStarts();
    fixedAccumulator += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    // A tiny tolerance keeps float frame deltas from dropping a step now and then.
    while (fixedAccumulator + 1e-6 >= step) {
        fixedAccumulator -= step;
        Time::BeginFixedStep();
        World::RunFixedUpdate();
        for (EngineModule* m : modules) m->FixedStep(Time::fixedDeltaTime());
        Time::EndFixedStep();
    }
    // With a step of 0.02 and a delta of 0.05, two steps run, 0.01 remains and alpha is 0.5.
    Time::SetFixedStepAlpha(static_cast<float>(fixedAccumulator / step));

    World::RunStarts();
    World::RunUpdate();
    RoutineScheduler::ResumeAfterUpdate();
    TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    World::RunLateUpdate();
    for (EngineModule* m : modules) m->Render();
    RoutineScheduler::ResumeAtEndOfFrame();
    World::EndFrame();

    if (!settings.virtualClock) Sleep(frameStart);
}

void GameLoop::Sleep(std::chrono::steady_clock::time_point frameStart) const {
    const int rate = Application::targetFrameRate();
    if (rate <= 0) return;
    // Counted from the frame's start, so work is included: at 50 frames per second, 5 ms of work
    // leaves 15 ms of sleep.
    const auto frameEnd = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(frameEnd);
}

// A negative maxFrames sets no limit, and 0 runs nothing. A quit request is seen between frames,
// so the current frame finishes.
int GameLoop::Run(int maxFrames) {
    int frames = 0;
    while (!Application::QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    return frames;
}

} // namespace Engine
