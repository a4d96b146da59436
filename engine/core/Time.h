#pragma once

namespace Engine {

// Frame and physics time as the game reads it. The main loop owns the values; inside a fixed step
// deltaTime() reads as fixedDeltaTime() and time() as the fixed-step time.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float timeScale();
    static float maximumDeltaTime();
    static int frameCount();
    static bool inFixedTimeStep();
    // How far the frame is into the next fixed step, 0..1: renderers blend fixed-step poses by it.
    static float fixedStepAlpha();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
    static void SetMaximumDeltaTime(float seconds);

    // Main loop only.
    static void BeginFrame(float realDeltaSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void SetFixedStepAlpha(float alpha);
    static void Reset();
};

class Application {
public:
    // -1 means no limit.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static void Quit();
    static bool QuitRequested();
    static void ResetQuitRequest();
};

} // namespace Engine
