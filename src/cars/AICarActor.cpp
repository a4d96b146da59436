/*
 * Drives a computer-controlled car through a race. Setup resets the per-race state and draws this
 * bot's random tuning; afterwards each update outside a respawn sets speed limits from the gap to
 * the player, follows the obstacle-avoiding trajectory, brakes for lethal obstacles and finally
 * rebuilds the trajectory when due. The speed steps share flags: the distance step decides which
 * boosts are allowed, and the boost step after it writes the final maximum. Once the car finishes,
 * the speed limits are left to the stopping animation. LeaveRace undoes the event subscriptions
 * and the limiter count.
 */
#include "src/cars/AICarActor.h"

#include "src/cars/AICarProfile.h"
#include "src/cars/AIParameters.h"
#include "src/cars/AITrajectoryRebuildLimiter.h"
#include "src/cars/LethalObstacleSpeedLimit.h"
#include "src/cars/ObstacleAvoidanceTrajectoryBuilder.h"
#include "src/cars/PlayerCarActor.h"
#include "src/cars/SpeedTuningOverDistanceToPlayerParameters.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/GlobalGameParameters.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/cars/CarObstacleBounds.h"
#include "src/obstacles/RaceTrackObstaclesRegister.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Tarvo::Velorun {

using Engine::Vector3;

namespace {

const AIParameters& Parameters() { return The::AIParameters(); }

} // namespace

void AICarActor::OnEnable() {
    // The flag keeps a repeated enable from subscribing twice, which would run the handlers twice
    // per event.
    if (isSubscribedToRaceEvents) return;
    isSubscribedToRaceEvents = true;
    The::EventManager().RaceStarted.Subscribe(Action<>(this, &AICarActor::OnRaceStarted));
    The::EventManager().CarFinished.Subscribe(Action<CarActor*>(this, &AICarActor::OnCarFinished));
}

void AICarActor::OnDisable() {
    CarActor::OnDisable();
    LeaveRace();
}

void AICarActor::OnDestroy() {
    CarActor::OnDestroy();
    LeaveRace();
}

// Called from both disable and destroy. The two flags are cleared on the first pass, so the second
// neither unsubscribes nor lowers the limiter's count again.
void AICarActor::LeaveRace() {
    // The services may already be gone when the car goes down with the process or a test.
    if (isSubscribedToRaceEvents && EventManager::IsInstanceExists()) {
        The::EventManager().RaceStarted.Unsubscribe(Action<>(this, &AICarActor::OnRaceStarted));
        The::EventManager().CarFinished.Unsubscribe(Action<CarActor*>(this, &AICarActor::OnCarFinished));
    }
    isSubscribedToRaceEvents = false;
    if (isCountedByRebuildLimiter && AITrajectoryRebuildLimiter::IsInstanceExists())
        AITrajectoryRebuildLimiter::Instance().OnAgentRemoved(InstanceID());
    isCountedByRebuildLimiter = false;
    stoppingAnimation.Stop();
}

float AICarActor::RespawnDelayOnCollisionWithObstacle() const { return Parameters().RespawnDelayAfterCrash; }

float AICarActor::TargetPositionLateralOffsetChangeSmoothingTime() const { return Parameters().LateralOffsetChangeSmoothingTime; }

float AICarActor::TargetPositionLateralOffsetChangeSmoothingMaxSpeed() const { return Parameters().LateralOffsetSmoothingMaxSpeed; }

float AICarActor::TargetPositionOffset() const {
    // The override applies while the trajectory's next point lies near a lethal obstacle;
    // FollowMovementTrajectory keeps the flag up to date.
    return isTargetPointOffsetOverrided ? targetPointOffsetOverride : CarActor::TargetPositionOffset();
}

bool AICarActor::CanAccelerate() const { return !IsRespawning() && !isFinished; }

void AICarActor::ConfigureAIProfile(const AICarProfile& profile) {
    // The random boosts are drawn here rather than per frame, so a bot keeps its character until
    // it is configured again.
    maxSpeedBoostPercentAtTheStart = profile.maxSpeedBoostPercentRangeAtTheStart.Random();
    maxSpeedBoostPercentAtTheEnd = profile.maxSpeedBoostPercentRangeAtTheEnd.Random();
    maxSpeedBoostChangingOverCourseOfTheTrack = profile.maxSpeedBoostChangeOverCourseOfTheTrack;
    // A profile without movement parameters leaves the earlier ones in force.
    if (!profile.movementParameters) return;
    movementParameters = profile.movementParameters;
    // The module may not exist yet; Setup hands over the stored parameters in that case.
    if (MovementModule()) MovementModule()->SetMovementParameters(movementParameters.get());
}

void AICarActor::Setup(const Vector3& position, const Engine::Quaternion& rotation, const Velorun::RoadSlicesMap* map) {
    stoppingAnimation.Stop();
    CarActor::Setup(position, rotation, map);
    // The module outlives races; it must drive with the parameters of the profile of this race.
    MovementModule()->SetMovementParameters(movementParameters.get());
    // This class uses -1 to mean no limit; ApplyMaxSpeedOverride likewise treats values of 0 or
    // less as absent.
    MovementModule()->SetMaxSpeedKMPerHour(-1.0f);
    MovementModule()->SetMinSpeedKMPerHour(-1.0f);
    isFinished = false;
    isTargetPointOffsetOverrided = false;
    isCatchUpMaxSpeedBoostEnabled = false;
    isMaxSpeedBoostEnabled = true;
    isHeldByPlayerLowSpeed = false;
    movementTrajectory.clear();
    movementTrajectory.reserve(ObstacleAvoidanceTrajectoryBuilder::TrajectoryPointsReserved);
    movementTrajectoryRebuildIntervalTimer = 0.0f;
    // Setup may run for several races without a disable in between, so the car is counted once and
    // stays counted until LeaveRace.
    if (!isCountedByRebuildLimiter) {
        isCountedByRebuildLimiter = true;
        AITrajectoryRebuildLimiter::Instance().OnAgentAdded();
    }
    const AIParameters& parameters = Parameters();
    // Drawn per race so that bots don't all slow down at the same distance ahead of the player.
    speedTuningIfBeforePlayerCarStartDistance = parameters.SpeedTuningDistanceBeforePlayerCarStartRange.Random();
    speedTuningIfBeforePlayerCarEndDistance = parameters.SpeedTuningDistanceBeforePlayerCarEndRange.Random();
    maxSpeedAllowedIfBeforePlayerCarAtMaxDistance = parameters.MaxSpeedBeforePlayerCarAtMaxDistance.Random();
}

void AICarActor::TriggerRespawn(float distanceFromStart, float respawnDelay) {
    if (isFinished) return;
    CarActor::TriggerRespawn(distanceFromStart, respawnDelay);
}

// Uses the level's finish point when there is a level, otherwise the track length, and 0 without
// either.
float AICarActor::FinishDistanceFromStart() const {
    if (LevelPrefabConfig* level = LevelPrefabConfig::Current()) return level->TrackFinishPointDistanceFromStart();
    return RoadSlicesMap() ? RoadSlicesMap()->TrackLength() : 0.0f;
}

float AICarActor::ValidateDistanceFromStartOnRespawn(float distanceFromStart) {
    const std::optional<PlayerCarState> player = ReadPlayerCar();
    if (isFinished || !player) return distanceFromStart;
    const float rollback = GlobalGameParameters::Instance().PlayerRollbackDistanceAfterCrash;
    const float maxBehind = Parameters().BotMinDistanceBehindPlayerOnRespawn;
    // Compares where the car would really land, after the rollback. With the player at 500, a
    // rollback of 20, a limit of 50 and a request of 400, the car would land at 380, a gap of 120.
    // The result is then 450 + 20 = 470, which lands at 450, unless the margin before the finish
    // asks for less.
    if (player->distanceFromStart - (distanceFromStart - rollback) <= maxBehind) return distanceFromStart;
    // The respawn takes the rollback off again.
    return std::min(player->distanceFromStart - maxBehind, FinishDistanceFromStart() - Parameters().BotMinDistanceToFinishOnRespawn) +
           rollback;
}

void AICarActor::DriveToRandomLane() {
    SetTargetLateralOffset(Engine::Random::Shared().Range(-RandomLateralOffsetLimit, RandomLateralOffsetLimit));
    EnableCarAcceleration();
}

void AICarActor::OnRespawned() {
    // The old points belong to the stretch driven before the respawn and would steer the car
    // wrongly from its new place.
    movementTrajectory.clear();
    DriveToRandomLane();
}

void AICarActor::OnRaceStarted() {
    isFinished = false;
    DriveToRandomLane();
}

void AICarActor::OnCarFinished(CarActor* car) {
    // The event reports any car, so others are ignored here.
    if (car != this || !MovementModule()) return;
    // Set before the animation starts, because ProcessAI leaves the speed limits alone from then
    // on and would otherwise reset them on every frame.
    isFinished = true;
    StartStopping();
    // Clears what the last AI update left, so the stopping animation starts on a module without
    // limits.
    MovementModule()->SetMaxSpeedKMPerHour(-1.0f);
    MovementModule()->SetMinSpeedKMPerHour(-1.0f);
    const GlobalGameParameters& global = GlobalGameParameters::Instance();
    stoppingAnimation.Start(MovementModule(), global.CarStoppingAfterFinishTimeRange.Random(), global.CarStoppingAfterFinishCurve,
                            EUpdateLayer::Gameplay);
}

void AICarActor::UpdateObject(float deltaTime) {
    CarActor::UpdateObject(deltaTime);
    if (!IsRespawning()) ProcessAI(deltaTime);
}

std::optional<AICarActor::PlayerCarState> AICarActor::ReadPlayerCar() {
    const PlayerCarActor* player = The::PlayerCar();
    if (!player) return std::nullopt;
    // Copies the values, so all the speed decisions of one update work from the same player state.
    return PlayerCarState{player->DistanceFromStart(), player->SpeedInKmPerHour(), player->IsRespawning()};
}

void AICarActor::ProcessAI(float deltaTime) {
    if (!isFinished) {
        // The limits are rebuilt from nothing on every update; a rule that no longer applies
        // simply isn't set again.
        MovementModule()->SetMaxSpeedKMPerHour(-1.0f);
        MovementModule()->SetMinSpeedKMPerHour(-1.0f);
        isMaxSpeedBoostEnabled = true;
        // Without a player car there is nobody to race against: the bot drives at its own top speed.
        if (const std::optional<PlayerCarState> player = ReadPlayerCar()) {
            // Positive when the player is ahead: a player at 300 and a bot at 250 give 50.
            // Negative means the bot leads.
            const float d = player->distanceFromStart - DistanceFromStart();
            const float trackLength = RoadSlicesMap() ? RoadSlicesMap()->TrackLength() : 0.0f;
            const float trackFraction = trackLength > 0.0f ? DistanceFromStart() / trackLength : 0.0f;
            // Must come before ProcessMaxSpeedBoosts, which reads the boost flags set here and may
            // replace the maximum.
            ModulateSpeedByDistanceFromPlayerCar(d, trackFraction, *player);
            ProcessMaxSpeedBoosts(d, trackFraction, *player);
        }
    }
    const bool trajectoryWasFollowed = FollowMovementTrajectory();
    ClampSpeedByDistanceToObstacle();
    // Runs last, so a new trajectory is first followed on the next update. The result of the
    // follow step is needed to tell a path that has just vanished from one that was never there.
    RebuildMovementTrajectory(deltaTime, trajectoryWasFollowed);
}

bool AICarActor::FollowMovementTrajectory() {
    if (movementTrajectory.empty()) return false;
    std::vector<CarMovementTrajectoryPoint>& points = movementTrajectory;
    const float distance = DistanceFromStart();
    // Drops the points already behind the car, relying on their ascending distance. At distance
    // 120, points at 100, 118 and 130 leave 130 as the head. If all are passed, the path is
    // complete.
    const auto passed = std::find_if(points.begin(), points.end(), [distance](const auto& p) { return distance <= p.distanceFromStart; });
    points.erase(points.begin(), passed);
    if (points.empty()) {
        OnMovementTrajectoryCompleted();
        return false;
    }
    const CarMovementTrajectoryPoint& head = points.front();
    SetTargetLateralOffset(head.lateralOffset);
    // Taken from the head on every update, so the override ends as soon as the next point is an
    // ordinary one.
    isTargetPointOffsetOverrided = head.isNearLethalObstacle;
    if (head.isNearLethalObstacle) {
        const AIParameters& parameters = Parameters();
        // The gap to the head point is mapped to a 0 to 1 value and then to an offset, so the
        // steering target shifts gradually as the obstacle gets closer.
        targetPointOffsetOverride = parameters.TargetPointOffsetOverDistanceToObstacleRange.Lerp(
            parameters.DistanceToObstacleForTargetPointOffsetRange.GetInverseLerpValue(head.distanceFromStart - distance));
    }
    return true;
}

void AICarActor::RebuildMovementTrajectory(float deltaTime, bool trajectoryWasFollowed) {
    movementTrajectoryRebuildIntervalTimer += deltaTime;
    AITrajectoryRebuildLimiter& limiter = AITrajectoryRebuildLimiter::Instance();
    limiter.RequestRebuildsLimitReset();
    if (movementTrajectoryRebuildIntervalTimer < Parameters().ObstaclesDetectionTimeInterval) return;
    // A refusal leaves the timer running past its interval, so the car asks again on the next
    // update instead of waiting another full interval.
    if (!limiter.IsTrajectoryCanBeRebuilded(InstanceID())) return;
    movementTrajectoryRebuildIntervalTimer = 0.0f;
    // The car's own bounds id goes along with the query, or 0 when it has no bounds object.
    ObstacleAvoidanceTrajectoryBuilder::BuildTrajectoryAroundObstacles(ObstacleBounds() ? ObstacleBounds()->GetInstanceID() : 0,
                                                                       LateralOffset(), DistanceFromStart(), SpeedInKmPerHour(),
                                                                       CarBounds(), movementTrajectory);
    // Covers a path that disappears in the rebuild. A path finished in FollowMovementTrajectory
    // returned false there and has already picked its lane, so it isn't handled twice.
    if (trajectoryWasFollowed && movementTrajectory.empty()) OnMovementTrajectoryCompleted();
}

void AICarActor::OnMovementTrajectoryCompleted() {
    isTargetPointOffsetOverrided = false;
    DriveToRandomLane();
}

// A dot product of 1 means the axes coincide and smaller values mean more tilt or turn. Both must
// pass before a minimum speed is forced, so a car that is tipped or facing away isn't pushed on.
bool AICarActor::IsAlignedWithRoad() const {
    const RoadSample& sample = LastFrameRoadSample();
    const Engine::Transform* car = transform();
    return Vector3::Dot(car->up(), sample.upwards.normalized()) >= MinCarToRoadUpwardDirectionDotValueForMinSpeedClamping &&
           Vector3::Dot(car->forward(), sample.forward.normalized()) >= MinCarToRoadForwardDirectionDotValueForMinSpeedClamping;
}

void AICarActor::ModulateSpeedByDistanceFromPlayerCar(float d, float trackFraction, const PlayerCarState& player) {
    isHeldByPlayerLowSpeed = false;
    // Off the road no limit is tuned, and a catch-up boost in progress keeps its state.
    if (!IsAboveRoad()) return;
    const AIParameters& parameters = Parameters();
    const float playerSpeed = player.isRespawning ? 0.0f : player.speedKmPerHour;

    if (d < 0.0f) {
        const float ahead = -d;
        // The boost starts a set distance behind the player but ends only this far ahead. The gap
        // between the two keeps it from flickering while the cars are side by side.
        if (ahead > catchUpMaxSpeedBoostDisableDistance) isCatchUpMaxSpeedBoostEnabled = false;
        if (ahead < speedTuningIfBeforePlayerCarStartDistance) return;
        const float b = parameters.BotCarSpeedFactorChangingOverDistanceBeforePlayerCurve.Evaluate(
            FloatRange(speedTuningIfBeforePlayerCarStartDistance, speedTuningIfBeforePlayerCarEndDistance).GetInverseLerpValue(ahead));
        // Takes the higher of a fixed cap and a share of the player's speed. If the fixed caps are
        // 80 and 60 with b at 0.5, that gives 70; a share of 0.9 at player speed 100 gives 90, so
        // 90 wins. A respawning player counts as speed 0, leaving the fixed cap.
        const float cap = std::max(
            Engine::Mathf::Lerp(parameters.MaxSpeedBeforePlayerCarAtMinDistance, maxSpeedAllowedIfBeforePlayerCarAtMaxDistance, b),
            parameters.PercentOfPlayerCarSpeedOverDistanceBeforePlayer.Lerp(b) * playerSpeed);
        MovementModule()->SetMaxSpeedKMPerHour(cap);
        // Stops the ordinary boost from replacing the cap just set. A catch-up boost that is still
        // active can replace it.
        isMaxSpeedBoostEnabled = false;
        return;
    }

    if (IsAlignedWithRoad()) {
        // The weight moves from the starting set of parameters to the ending set as the bot
        // progresses along the track.
        const float w = parameters.SpeedTuningWhileBehindPlayerParametersBlendingCurve.Evaluate(trackFraction);
        const float fromStarting = CalculateMinSpeedAllowed(parameters.SpeedTuningWhileBehindPlayerStartingParameters, d, player);
        const float fromEnding = CalculateMinSpeedAllowed(parameters.SpeedTuningWhileBehindPlayerEndingParameters, d, player);
        const float minSpeed = w < 0.001f ? fromStarting : w > 0.999f ? fromEnding : Engine::Mathf::Lerp(fromStarting, fromEnding, w);
        // A result of 0 or less means no minimum, which is the state ProcessAI has already set.
        if (minSpeed > 0.0f) MovementModule()->SetMinSpeedKMPerHour(minSpeed);
    }

    if (!player.isRespawning && playerSpeed > parameters.PlayerLowSpeedThreshold) {
        // Both random values are drawn at the moment of switching on and hold until the boost
        // ends; drawing them on every update would make the speed jitter.
        if (!isCatchUpMaxSpeedBoostEnabled && d >= parameters.DistanceBehindPlayerToEnableMaxSpeedBoost) {
            isCatchUpMaxSpeedBoostEnabled = true;
            catchUpMaxSpeedBoostDisableDistance = parameters.DistanceBeforePlayerToDisableMaxSpeedBoostRandomRange.Random();
            catchUpMaxSpeedBoostSpeedPercent = parameters.SpeedBoostPlayerMaxSpeedPercentRandomRange.Random();
        }
        return;
    }
    // The player is slow or respawning, so the bot stops catching up and ApplyMaxSpeedOverride
    // holds it to the low-speed cap.
    isCatchUpMaxSpeedBoostEnabled = false;
    isHeldByPlayerLowSpeed = true;
}

float AICarActor::CalculateMinSpeedAllowed(const SpeedTuningOverDistanceToPlayerParameters& parameters, float d,
                                           const PlayerCarState& player) const {
    // Returns -1 for no minimum when the player is respawning or closer than the start of the
    // range.
    if (player.isRespawning || d < parameters.DistanceToPlayerCarRange.min) return -1.0f;
    const float factor =
        parameters.BotCarSpeedFactorChangingOverDistanceToPlayerCurve.Evaluate(parameters.DistanceToPlayerCarRange.GetInverseLerpValue(d));
    // The curve's value picks a share of the player's speed: a share of 1.1 at 150 asks for at
    // least 165.
    return parameters.PercentOfPlayerCarSpeedOverDistanceToPlayer.Lerp(factor) * player.speedKmPerHour;
}

void AICarActor::ProcessMaxSpeedBoosts(float d, float trackFraction, const PlayerCarState& player) {
    const AIParameters& parameters = Parameters();
    float percent = 0.0f;
    // Past this part of the track catch-up is switched off, while the ordinary boost below still
    // applies.
    if (trackFraction > parameters.TrackPercentWithAllowedMaxSpeedBoost) {
        isCatchUpMaxSpeedBoostEnabled = false;
    } else if (isCatchUpMaxSpeedBoostEnabled) {
        if (player.isRespawning || player.speedKmPerHour <= parameters.PlayerLowSpeedThreshold) {
            isCatchUpMaxSpeedBoostEnabled = false;
        } else if (d >= 0.0f) {
            percent = catchUpMaxSpeedBoostSpeedPercent;
        } else {
            // With the bot 10 ahead and a disable distance of 40 the fade input is 0.25. A
            // distance of 0 skips the division and uses 1.
            const float fade = catchUpMaxSpeedBoostDisableDistance > 0.0f ? Engine::Mathf::Clamp01(-d / catchUpMaxSpeedBoostDisableDistance) : 1.0f;
            // A curve value of 0 gives 1.0, the car's own top speed, and a value of 1 gives the
            // full catch-up share.
            percent = Engine::Mathf::Lerp(1.0f, catchUpMaxSpeedBoostSpeedPercent, parameters.MaxSpeedBoostFadeOutCurve.Evaluate(fade));
        }
    }
    if (isMaxSpeedBoostEnabled) {
        // The two boosts don't add up; the larger one wins. Shares of 1.05 and 1.2 with a top
        // speed of 200 give 240.
        percent = std::max(percent, Engine::Mathf::Lerp(maxSpeedBoostPercentAtTheStart, maxSpeedBoostPercentAtTheEnd,
                                                        maxSpeedBoostChangingOverCourseOfTheTrack.Evaluate(trackFraction)));
    } else if (!isCatchUpMaxSpeedBoostEnabled) {
        if (isHeldByPlayerLowSpeed) ApplyMaxSpeedOverride(MovementModule()->MaxSpeedKMPerHourOverride());
        // No boost is active, so the maximum chosen by the distance step stands.
        return;
    }
    ApplyMaxSpeedOverride(percent * MaxSpeed());
}

void AICarActor::ApplyMaxSpeedOverride(float speedKmPerHour) {
    const float cap = Parameters().BotCarMaxSpeedIfPlayerSpeedIsLow;
    // A held car with a cap of 90 goes from 240 down to 90, and a limit of -1 also becomes 90. A
    // cap of 0 or less turns the hold off.
    if (isHeldByPlayerLowSpeed && cap > 0.0f) speedKmPerHour = speedKmPerHour > 0.0f ? std::min(speedKmPerHour, cap) : cap;
    MovementModule()->SetMaxSpeedKMPerHour(speedKmPerHour);
}

void AICarActor::ClampSpeedByDistanceToObstacle() {
    // Decided afresh on every update: the car brakes while it exceeds the allowed speed and is
    // told to accelerate again once it doesn't, or when no limit applies.
    const std::optional<float> allowed = LethalObstacleSpeedLimit::For(*this);
    if (allowed && SpeedInKmPerHour() > *allowed)
        StartStopping();
    else
        EnableCarAcceleration();
}

} // namespace Tarvo::Velorun
