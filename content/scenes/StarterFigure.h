#pragma once

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Tarvo::Velorun::Content {

// The flag-waving starter of boss races: pops up on the road when the boss arrives and swings the chequered
// flag three times for the countdown.
class StarterFigure {
public:
    static constexpr const char* ArriveTrigger = "Arrive";
    static constexpr const char* CountdownTrigger = "Countdown";

    // Built under parent, facing along it; the animator carries both triggers.
    static Engine::Animator* Create(Engine::Transform* parent);
};

} // namespace Tarvo::Velorun::Content
