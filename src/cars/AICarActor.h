#pragma once

#include "src/cars/CarActor.h"
#include "src/cars/CarMovementTrajectoryPoint.h"
#include "src/cars/CarStoppingAnimation.h"

#include "engine/math/AnimationCurve.h"

#include <optional>
#include <vector>

namespace Tarvo::Velorun {

class AICarProfile;
struct SpeedTuningOverDistanceToPlayerParameters;

// A bot. It always accelerates and steers only through its target lateral offset: a random lane at the
// start and after respawns, otherwise the planner's points around the obstacles ahead. Every physics step
// its top speed is rubber-banded against the player's car and raised by its profile, and it lifts off
// before a lethal obstacle it is too fast for. After the finish it coasts to a stop.
//
// While the player's car is slow (respawning or at most PlayerLowSpeedThreshold), a bot on the road behind
// or level with it is held to BotCarMaxSpeedIfPlayerSpeedIsLow: boosts cannot lift it above that, so a
// crashed player is not left behind by the whole field at once.
class AICarActor : public CarActor {
public:
    static constexpr float MinCarToRoadForwardDirectionDotValueForMinSpeedClamping = 0.8f;
    static constexpr float MinCarToRoadUpwardDirectionDotValueForMinSpeedClamping = 0.4f;
    // Lanes are drawn uniformly in [-RandomLateralOffsetLimit, RandomLateralOffsetLimit].
    static constexpr float RandomLateralOffsetLimit = 3.0f;

    // What the rubber band reads of the player's car.
    struct PlayerCarState {
        float distanceFromStart = 0.0f;
        float speedKmPerHour = 0.0f;
        bool isRespawning = false;
    };

    float movementTrajectoryRebuildIntervalTimer = 0.0f;
    bool isFinished = false;
    bool isTargetPointOffsetOverrided = false;
    float targetPointOffsetOverride = 0.0f;
    // Empty when there is nothing to avoid.
    std::vector<CarMovementTrajectoryPoint> movementTrajectory;
    bool isCatchUpMaxSpeedBoostEnabled = false;
    float catchUpMaxSpeedBoostSpeedPercent = 0.0f;
    float catchUpMaxSpeedBoostDisableDistance = 0.0f;
    float speedTuningIfBeforePlayerCarStartDistance = 0.0f;
    float speedTuningIfBeforePlayerCarEndDistance = 0.0f;
    float maxSpeedAllowedIfBeforePlayerCarAtMaxDistance = 0.0f;
    bool isMaxSpeedBoostEnabled = false;
    float maxSpeedBoostPercentAtTheStart = 0.0f;
    float maxSpeedBoostPercentAtTheEnd = 0.0f;
    Engine::AnimationCurve maxSpeedBoostChangingOverCourseOfTheTrack;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float RespawnDelayOnCollisionWithObstacle() const override;
    float TargetPositionLateralOffsetChangeSmoothingTime() const override;
    float TargetPositionLateralOffsetChangeSmoothingMaxSpeed() const override;
    float TargetPositionOffset() const override;
    bool CanAccelerate() const override;
    void Setup(const Engine::Vector3& position, const Engine::Quaternion& rotation, const Velorun::RoadSlicesMap* map) override;
    void TriggerRespawn(float distanceFromStart, float respawnDelay) override;
    using CarActor::TriggerRespawn;
    float ValidateDistanceFromStartOnRespawn(float distanceFromStart) override;
    void OnRespawned() override;
    void UpdateObject(float deltaTime) override;

    // Draws the profile's boost values and takes its curve and movement parameters; the movement module
    // gets the parameters at once and again at every set-up, so a reused bot drives as its new profile says.
    void ConfigureAIProfile(const AICarProfile& profile);

    void OnRaceStarted();
    void OnCarFinished(CarActor* car);

    // The bot step, every physics step while not respawning.
    void ProcessAI(float deltaTime);
    // d = the player's distance from start minus this car's (negative: the bot is ahead).
    void ModulateSpeedByDistanceFromPlayerCar(float d, float trackFraction, const PlayerCarState& player);
    float CalculateMinSpeedAllowed(const SpeedTuningOverDistanceToPlayerParameters& parameters, float d,
                                   const PlayerCarState& player) const;
    void ProcessMaxSpeedBoosts(float d, float trackFraction, const PlayerCarState& player);
    void ClampSpeedByDistanceToObstacle();

    bool IsFinished() const { return isFinished; }
    // A bot races on until the finish, even while it brakes for an obstacle.
    bool WantsToDrive() const override { return !isFinished; }
    // True after a rubber-band step that found the player slow with this bot behind or level.
    bool IsHeldByPlayerLowSpeed() const { return isHeldByPlayerLowSpeed; }
    const CarStoppingAnimation& StoppingAnimation() const { return stoppingAnimation; }
    // Null when there is no player car.
    static std::optional<PlayerCarState> ReadPlayerCar();

private:
    // True when a trajectory point was followed this step.
    bool FollowMovementTrajectory();
    void RebuildMovementTrajectory(float deltaTime, bool trajectoryWasFollowed);
    void OnMovementTrajectoryCompleted();
    void DriveToRandomLane();
    void ApplyMaxSpeedOverride(float speedKmPerHour);
    bool IsAlignedWithRoad() const;
    void LeaveRace();
    float FinishDistanceFromStart() const;

    bool isHeldByPlayerLowSpeed = false;
    bool isCountedByRebuildLimiter = false;
    bool isSubscribedToRaceEvents = false;
    CarStoppingAnimation stoppingAnimation;
};

} // namespace Tarvo::Velorun
