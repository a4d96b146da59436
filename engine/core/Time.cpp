/*
 * Holds the clock values that game code reads and the main loop advances, together with the
 * frame-rate and quit settings. BeginFrame derives the scaled delta from the real one and adds
 * both to running totals. Between BeginFixedStep and EndFixedStep the general readers switch to
 * fixed-step values, so the two calls must be paired.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float time = 0.0f;
    float unscaledTime = 0.0f;
    float fixedTime = 0.0f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
    float fixedStepAlpha = 0.0f;
    int targetFrameRate = -1;
    bool quitRequested = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::time() { return State().inFixedStep ? State().fixedTime : State().time; }
float Time::unscaledTime() { return State().unscaledTime; }
float Time::fixedTime() { return State().fixedTime; }
float Time::timeScale() { return State().timeScale; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
int Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }
float Time::fixedStepAlpha() { return State().fixedStepAlpha; }

// Zero freezes the frame time while unscaledTime() runs on; negative scales become zero.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(0.0001f, seconds); }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(0.0001f, seconds); }

void Time::BeginFrame(float realDeltaSeconds) {
    TimeState& s = State();
    s.unscaledDeltaTime = realDeltaSeconds;
    // The cap applies before the scale: with the default cap of 1/3 and a scale of 0.5, a 0.5 s
    // frame gives about 0.167 s, while the unscaled delta stays 0.5.
    s.deltaTime = std::min(realDeltaSeconds, s.maximumDeltaTime) * s.timeScale;
    s.unscaledTime += s.unscaledDeltaTime;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::BeginFixedStep() {
    State().inFixedStep = true;
    // Advances before the step's code runs, so time() inside the first step reads 0.02 by default.
    State().fixedTime += State().fixedDeltaTime;
}

void Time::EndFixedStep() { State().inFixedStep = false; }
void Time::SetFixedStepAlpha(float alpha) { State().fixedStepAlpha = std::clamp(alpha, 0.0f, 1.0f); }

void Time::Reset() {
    // The frame-rate limit is the one value that survives; scale, step length and the quit request
    // go back to their defaults.
    const int frameRate = State().targetFrameRate;
    State() = TimeState{};
    State().targetFrameRate = frameRate;
}

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ResetQuitRequest() { State().quitRequested = false; }

} // namespace Engine
