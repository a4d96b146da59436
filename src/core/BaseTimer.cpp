/*
 * Adds deltas to timer until it reaches time, then clears m_Active and runs the callback. That
 * flag also tells a pool that the timer is free and an update layer that it can be dropped.
 */
#include "src/core/BaseTimer.h"

#include "engine/core/Time.h"

#include <utility>

namespace Tarvo {

BaseTimer::BaseTimer() = default;

BaseTimer::BaseTimer(float _time, bool start, Action<> callBack, bool _useUnscaledTime)
    : completeCallback(std::move(callBack)), time(_time), m_Active(start), useUnscaledTime(_useUnscaledTime) {}

void BaseTimer::Init() {}

bool BaseTimer::CanBeUsed() const { return !m_Active; }

bool BaseTimer::CanBeRemovedFromUpdate() const { return !m_Active; }

// The layer's delta is used as given; useUnscaledTime matters only to Update() without an
// argument.
void BaseTimer::UpdateObject(float deltaTime) { Update(deltaTime); }

// Not clamped: a 1 second timer advanced by 0.6 twice ends with progress 1.2 and -0.2 left.
float BaseTimer::Progress() const { return timer / time; }

float BaseTimer::TimeLeft() const { return time - timer; }

void BaseTimer::Start() { Start(time); }

void BaseTimer::Start(float t) {
    timer = 0.0f;
    m_Active = true;
    time = t;
}

void BaseTimer::Start(float t, Action<> callBack) {
    completeCallback = std::move(callBack);
    Start(t);
}

bool BaseTimer::Update() {
    return Update(useUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime());
}

bool BaseTimer::Update(float timeDelta) {
    if (!m_Active) return true;
    timer += timeDelta;
    if (timer < time) return false;
    // Deactivated before the call, so a throwing callback leaves the timer stopped.
    m_Active = false;
    if (!completeCallback) return true;
    completeCallback();
    return !m_Active;
}

float BaseTimer::GetTime() const { return time; }

bool BaseTimer::IsActive() const { return m_Active; }

void BaseTimer::AddCallback(const Action<>& callBack) { completeCallback += callBack; }

void BaseTimer::Stop() { m_Active = false; }

// Resuming a finished timer without Start fires the callback again on the next update, since the
// elapsed time is kept.
void BaseTimer::Resume() { m_Active = true; }

} // namespace Tarvo
