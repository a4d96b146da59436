#pragma once

#include "src/cars/CarMovementTrajectoryPoint.h"

#include <vector>

namespace Engine {
class ScriptedInput;
}

namespace Tarvo::Velorun {
class PlayerCarActor;
}

namespace Tarvo::Velorun::Input {

// Plays as the player through the same touch path a finger uses: it holds the finger down to drive, drags
// sideways to move the car's target lane and lifts at the finish. It looks ahead with the bots' planner and
// steers through the free lanes it finds. Drive it from the finger's per-frame script.
class Autopilot {
public:
    // Seconds between two plans.
    static constexpr float ReplanInterval = 0.1f;
    // The finger moves at most this far per frame, in reference-width pixels: a quick but human swipe.
    static constexpr float MaxFingerTravelPerFrame = 45.0f;
    // Keeps the finger off the screen's edges, in reference-width pixels.
    static constexpr float EdgeMargin = 20.0f;
    // Below this speed for this long the car is pinned (against a wall, say): steer back to the middle.
    static constexpr float PinnedSpeedKmPerHour = 25.0f;
    static constexpr float PinnedSeconds = 1.5f;
    // Lanes are planned this far inside the edges the car may reach.
    static constexpr float EdgeClearance = 1.2f;
    // Brakes, as the bots do, while a lethal obstacle is in the car's path, once the finger has set the lane
    // to within this.
    static constexpr float LaneSetTolerance = 0.3f;
    // Road the car wants per metre sideways, plus a lead, to reach a lane past a lethal obstacle.
    static constexpr float ForwardMetresPerSidewaysMetre = 8.0f;
    static constexpr float LethalLaneLeadMetres = 10.0f;

    Autopilot();

    // Starts driving; before this the finger stays up.
    void Engage() { engaged = true; }
    // Lifts the finger for good (the car coasts to a stop).
    void Disengage() { engaged = false; }
    bool IsEngaged() const { return engaged; }

    void Step(Engine::ScriptedInput& finger, float deltaTime);

    float DesiredLateralOffset() const { return desiredLateralOffset; }

private:
    void Plan(const Velorun::PlayerCarActor& car);
    void FollowPlan(const Velorun::PlayerCarActor& car, float deltaTime);
    bool MustBrake(const Velorun::PlayerCarActor& car) const;
    void MoveFinger(Engine::ScriptedInput& finger, const Velorun::PlayerCarActor& car);

    bool engaged = false;
    bool regrip = false;
    bool respawning = false;
    float replanTimer = ReplanInterval;
    float pinnedTimer = 0.0f;
    float desiredLateralOffset = 0.0f;
    std::vector<CarMovementTrajectoryPoint> plan;
};

} // namespace Tarvo::Velorun::Input
