#include "src/input/Autopilot.h"

#include "src/cars/LethalObstacleSpeedLimit.h"
#include "src/cars/ObstacleAvoidanceTrajectoryBuilder.h"
#include "src/cars/PlayerCarActor.h"
#include "src/input/PlayerCarControlInputModule.h"
#include "src/core/GlobalGameParameters.h"
#include "src/cars/CarObstacleBounds.h"

#include "engine/input/ScriptedInput.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tarvo::Velorun::Input {

namespace {

Engine::Vector2 GripPoint() {
    return {static_cast<float>(Engine::Screen::width()) * 0.5f, static_cast<float>(Engine::Screen::height()) * 0.7f};
}
} // namespace

Autopilot::Autopilot() { plan.reserve(ObstacleAvoidanceTrajectoryBuilder::TrajectoryPointsReserved); }

void Autopilot::Step(Engine::ScriptedInput& finger, float deltaTime) {
    PlayerCarActor* car = PlayerCarActor::Current();
    if (!engaged || !car) {
        if (finger.held()) finger.Release();
        return;
    }
    if (car->IsRespawning()) {
        plan.clear();
        replanTimer = ReplanInterval;
        respawning = true;
        // A respawn cuts the throttle until the finger comes down again.
        if (finger.held()) finger.Release();
        return;
    }
    if (respawning) {
        // Back on the road it keeps the lane it was put in: the road chose it clear of what crashed the car.
        respawning = false;
        desiredLateralOffset = car->LateralOffset();
    }
    replanTimer += deltaTime;
    if (replanTimer >= ReplanInterval) {
        replanTimer = 0.0f;
        Plan(*car);
    }
    FollowPlan(*car, deltaTime);
    if (MustBrake(*car)) {
        // Lifting brakes; the car keeps steering to the lane it was given.
        if (finger.held()) finger.Release();
        return;
    }
    if (!finger.held() || regrip) {
        // A fresh touch starts at the grip point; the car keeps the lane it had.
        regrip = false;
        finger.Press(GripPoint());
        return;
    }
    MoveFinger(finger, *car);
}

bool Autopilot::MustBrake(const PlayerCarActor& car) const {
    // Only once the swipe has set the lane: with the finger up the lane cannot change.
    if (std::abs(desiredLateralOffset - car.TargetLateralOffset()) > LaneSetTolerance) return false;
    const std::optional<float> allowed = LethalObstacleSpeedLimit::For(car);
    return allowed && car.SpeedInKmPerHour() > *allowed;
}

void Autopilot::Plan(const PlayerCarActor& car) {
    const int boundsID = car.ObstacleBounds() ? car.ObstacleBounds()->GetInstanceID() : 0;
    // Without obstacles ahead the plan is empty and the car holds its lane.
    ObstacleAvoidanceTrajectoryBuilder::BuildTrajectoryAroundObstacles(boundsID, car.LateralOffset(), car.DistanceFromStart(),
                                                                       car.SpeedInKmPerHour(), car.CarBounds(), plan);
}

void Autopilot::FollowPlan(const PlayerCarActor& car, float deltaTime) {
    pinnedTimer = car.SpeedInKmPerHour() < PinnedSpeedKmPerHour ? pinnedTimer + deltaTime : 0.0f;
    if (pinnedTimer >= PinnedSeconds) {
        plan.clear();
        desiredLateralOffset = 0.0f;
        return;
    }
    const float distance = car.DistanceFromStart();
    const auto passed = std::find_if(plan.begin(), plan.end(),
                                     [distance](const CarMovementTrajectoryPoint& p) { return p.distanceFromStart >= distance; });
    plan.erase(plan.begin(), passed);
    // Dodging a car must not leave too little road to reach the lane past a lethal obstacle: once that lane
    // comes within reach, head for it straight away.
    const auto lethal = std::find_if(plan.begin(), plan.end(), [](const CarMovementTrajectoryPoint& p) { return p.isNearLethalObstacle; });
    if (lethal != plan.end() &&
        lethal->distanceFromStart - distance < std::abs(lethal->lateralOffset - car.LateralOffset()) * ForwardMetresPerSidewaysMetre + LethalLaneLeadMetres)
        plan.erase(plan.begin(), lethal);
    if (!plan.empty()) desiredLateralOffset = plan.front().lateralOffset;
    const float limit = std::max(0.0f, car.GetMaxLateralOffsetAllowed() - EdgeClearance);
    desiredLateralOffset = Engine::Mathf::Clamp(desiredLateralOffset, -limit, limit);
}

void Autopilot::MoveFinger(Engine::ScriptedInput& finger, const PlayerCarActor& car) {
    const float referenceScale = PlayerCarControlInputModule::ReferenceScale();
    const float swipePerUnit = GlobalGameParameters::Instance().SwipeLengthToOffsetByOneUnit;
    const float error = desiredLateralOffset - car.TargetLateralOffset();
    float travel = Engine::Mathf::Clamp(error * swipePerUnit, -MaxFingerTravelPerFrame, MaxFingerTravelPerFrame);
    // Below the swipe threshold the input ignores the move; holding still avoids a creeping finger.
    if (std::abs(travel) < PlayerCarControlInputModule::MinSwipeLengthToProcessInput * 2.0f) return;
    Engine::Vector2 at = finger.position();
    const float margin = EdgeMargin / referenceScale;
    const float target = at.x + travel / referenceScale;
    const float clamped = Engine::Mathf::Clamp(target, margin, static_cast<float>(Engine::Screen::width()) - margin);
    if (clamped == at.x) {
        // Out of room at the edge: lift for a frame and grip again at the centre.
        finger.Release();
        regrip = true;
        return;
    }
    at.x = clamped;
    finger.MoveTo(at);
}

} // namespace Tarvo::Velorun::Input
