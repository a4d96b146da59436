#pragma once

#include "engine/core/EngineModule.h"

#include <chrono>
#include <string>
#include <vector>

namespace Engine {

struct GameLoopSettings {
    // Headless runs use a virtual clock: every frame lasts virtualFrameDelta seconds (0: one frame at the
    // target frame rate, or 1/60 s without one) and frames run as fast as the CPU goes.
    bool virtualClock = true;
    float virtualFrameDelta = 0.0f;
};

// The main loop. Each frame: pending scene loads and resource completions; input; fixed steps (each:
// FixedUpdate callbacks, then the modules' fixed step); Update callbacks; routines; tweens; LateUpdate
// callbacks; rendering; end-of-frame routines; deferred destroys.
class GameLoop {
public:
    explicit GameLoop(GameLoopSettings settings = {});
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // Not owned; modules run in the order added.
    void AddModule(EngineModule* module) { modules.push_back(module); }

    void RunFrame();
    // Runs until Application::Quit, or until maxFrames frames when maxFrames >= 0. Returns frames run.
    int Run(int maxFrames = -1);

    float FrameDelta() const;

private:
    void Sleep(std::chrono::steady_clock::time_point frameStart) const;

    GameLoopSettings settings;
    std::vector<EngineModule*> modules;
    double fixedAccumulator = 0.0;
    std::chrono::steady_clock::time_point lastFrame;
    bool firstFrame = true;
};

} // namespace Engine
