/*
 * Holds the tuning values of the bots with built-in defaults, so there is something to drive by
 * even when the asset fails to load. DescribeFields ties the plain fields to their JSON keys, and
 * ReadJson runs them through the record reader before it reads the two profile members separately.
 * Code that needs a value takes it from the shared object returned by Instance().
 */
#pragma once

#include "src/cars/AICarProfile.h"
#include "src/cars/AICarProfileUsageDefinition.h"
#include "src/cars/SpeedTuningOverDistanceToPlayerParameters.h"
#include "src/core/FloatRange.h"
#include "src/core/GameJsonTraits.h"

#include "engine/json/MathJsonTraits.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <vector>

namespace Tarvo::Velorun {

// Tuning of the bots: look-ahead of the obstacle planner, speed clamps before obstacles and the
// rubber-band against the player's car.
class AIParameters : public Engine::DataAsset {
public:
    // Instance() loads from this path, so moving the asset means changing it here too.
    static constexpr const char* ResourcePath = "Parameters/AIParameters";

    // The loaded asset; defaults when it cannot be loaded (the loader reports why).
    static const AIParameters& Instance();

    // CarActor::TriggerRespawn takes a delay of zero or less as a respawn within the same call.
    float RespawnDelayAfterCrash = 1.0f;
    // CarActor smooths the lateral offset with SmoothDamp, where the time is roughly how long the
    // target takes to reach: smaller values steer more sharply, up to the speed cap.
    float LateralOffsetChangeSmoothingTime = 0.3f;
    float LateralOffsetSmoothingMaxSpeed = 20.0f;
    float BotMinDistanceBehindPlayerOnRespawn = 60.0f;
    float BotMinDistanceToFinishOnRespawn = 50.0f;
    FloatRange CarSpeedRangeForObstacleDetectionDistance{40.0f, 200.0f};
    FloatRange ObstaclesDetectionDistanceRangeOverCarSpeed{25.0f, 70.0f};
    FloatRange ObstacleDetectionDistanceRandomOffsetRange{0.0f, 10.0f};
    float OtherCarsDetectionDistance = 12.0f;
    float DistanceFromLethalObstacleToIgnoreNonLethalObstacles = 15.0f;
    // Whatever the interval, AITrajectoryRebuildLimiter may refuse a bot in a given frame, so a
    // new plan can come later than this value asks.
    float ObstaclesDetectionTimeInterval = 0.25f;
    FloatRange TargetPointOffsetOverDistanceToObstacleRange{3.0f, 10.0f};
    FloatRange DistanceToObstacleForTargetPointOffsetRange{5.0f, 30.0f};
    float MinVelocityVectorAngleDeviationToSkipSpeedClamping = 20.0f;
    FloatRange DistanceToObstacleForSpeedClampingRange{5.0f, 40.0f};
    FloatRange MaxSpeedInKMPerHourByDistanceToObstacleRange{40.0f, 160.0f};
    // Linear(0, 0, 1, 1) returns its input over 0 to 1 (0.25 stays 0.25), so the default curves
    // here leave a blend straight until the asset gives them a shape.
    Engine::AnimationCurve MaxSpeedChangeOverDistanceToObstacleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The limit is inclusive: a player at exactly 20 km/h counts as slow.
    float PlayerLowSpeedThreshold = 20.0f;
    // With the player at 15 km/h, a bot 30 behind (d = 30) is held to 60 km/h; a bot 30 ahead (d =
    // -30) is not.
    float BotCarMaxSpeedIfPlayerSpeedIsLow = 60.0f;
    // In the sign of AICarActor's d, 40 behind is d = 40, while the range below, 5 to 20 ahead, is
    // d = -5 to -20. The two thresholds lie on opposite sides of the player.
    float DistanceBehindPlayerToEnableMaxSpeedBoost = 40.0f;
    FloatRange DistanceBeforePlayerToDisableMaxSpeedBoostRandomRange{5.0f, 20.0f};
    // Percent values in this class are factors: 1.05 stands for 105 percent.
    FloatRange SpeedBoostPlayerMaxSpeedPercentRandomRange{1.05f, 1.15f};
    float TrackPercentWithAllowedMaxSpeedBoost = 0.9f;
    Engine::AnimationCurve MaxSpeedBoostFadeOutCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Keep this range wholly below the next one. With the defaults a start between 10 and 20 is
    // less than an end between 60 and 90, so the stretch between them cannot be empty or reversed.
    FloatRange SpeedTuningDistanceBeforePlayerCarStartRange{10.0f, 20.0f};
    FloatRange SpeedTuningDistanceBeforePlayerCarEndRange{60.0f, 90.0f};
    // Runs downwards. A FloatRange is a pair of end points for Lerp, which gives 0.925 halfway
    // here, so the two values must not be sorted.
    FloatRange PercentOfPlayerCarSpeedOverDistanceBeforePlayer{1.0f, 0.85f};
    float MaxSpeedBeforePlayerCarAtMinDistance = 200.0f;
    FloatRange MaxSpeedBeforePlayerCarAtMaxDistance{100.0f, 130.0f};
    Engine::AnimationCurve BotCarSpeedFactorChangingOverDistanceBeforePlayerCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve SpeedTuningWhileBehindPlayerParametersBlendingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    SpeedTuningOverDistanceToPlayerParameters SpeedTuningWhileBehindPlayerStartingParameters;
    SpeedTuningOverDistanceToPlayerParameters SpeedTuningWhileBehindPlayerEndingParameters;
    // The profiles of the bot loader; a profile is written inline or as the resource path of an
    // "AIProfiles/..." asset. Profiles whose movement parameters are missing are refused at load.
    std::shared_ptr<const AICarProfile> DefaultAICarProfile;
    // Entries come from ReadProfiles, which leaves out those whose profile is null.
    std::vector<AICarProfileUsageDefinition> AICarProfiles;

    // The strings are the keys in the asset, so renaming one cuts off existing data. A new plain
    // field needs a line here to be read; the two profile members are absent because ReadProfiles
    // handles them.
    template <class F>
    void DescribeFields(F& f) {
        f("RespawnDelayAfterCrash", RespawnDelayAfterCrash);
        f("LateralOffsetChangeSmoothingTime", LateralOffsetChangeSmoothingTime);
        f("LateralOffsetSmoothingMaxSpeed", LateralOffsetSmoothingMaxSpeed);
        f("BotMinDistanceBehindPlayerOnRespawn", BotMinDistanceBehindPlayerOnRespawn);
        f("BotMinDistanceToFinishOnRespawn", BotMinDistanceToFinishOnRespawn);
        f("CarSpeedRangeForObstacleDetectionDistance", CarSpeedRangeForObstacleDetectionDistance);
        f("ObstaclesDetectionDistanceRangeOverCarSpeed", ObstaclesDetectionDistanceRangeOverCarSpeed);
        f("ObstacleDetectionDistanceRandomOffsetRange", ObstacleDetectionDistanceRandomOffsetRange);
        f("OtherCarsDetectionDistance", OtherCarsDetectionDistance);
        f("DistanceFromLethalObstacleToIgnoreNonLethalObstacles", DistanceFromLethalObstacleToIgnoreNonLethalObstacles);
        f("ObstaclesDetectionTimeInterval", ObstaclesDetectionTimeInterval);
        f("TargetPointOffsetOverDistanceToObstacleRange", TargetPointOffsetOverDistanceToObstacleRange);
        f("DistanceToObstacleForTargetPointOffsetRange", DistanceToObstacleForTargetPointOffsetRange);
        f("MinVelocityVectorAngleDeviationToSkipSpeedClamping", MinVelocityVectorAngleDeviationToSkipSpeedClamping);
        f("DistanceToObstacleForSpeedClampingRange", DistanceToObstacleForSpeedClampingRange);
        f("MaxSpeedInKMPerHourByDistanceToObstacleRange", MaxSpeedInKMPerHourByDistanceToObstacleRange);
        f("MaxSpeedChangeOverDistanceToObstacleCurve", MaxSpeedChangeOverDistanceToObstacleCurve);
        f("PlayerLowSpeedThreshold", PlayerLowSpeedThreshold);
        f("BotCarMaxSpeedIfPlayerSpeedIsLow", BotCarMaxSpeedIfPlayerSpeedIsLow);
        f("DistanceBehindPlayerToEnableMaxSpeedBoost", DistanceBehindPlayerToEnableMaxSpeedBoost);
        f("DistanceBeforePlayerToDisableMaxSpeedBoostRandomRange", DistanceBeforePlayerToDisableMaxSpeedBoostRandomRange);
        f("SpeedBoostPlayerMaxSpeedPercentRandomRange", SpeedBoostPlayerMaxSpeedPercentRandomRange);
        f("TrackPercentWithAllowedMaxSpeedBoost", TrackPercentWithAllowedMaxSpeedBoost);
        f("MaxSpeedBoostFadeOutCurve", MaxSpeedBoostFadeOutCurve);
        f("SpeedTuningDistanceBeforePlayerCarStartRange", SpeedTuningDistanceBeforePlayerCarStartRange);
        f("SpeedTuningDistanceBeforePlayerCarEndRange", SpeedTuningDistanceBeforePlayerCarEndRange);
        f("PercentOfPlayerCarSpeedOverDistanceBeforePlayer", PercentOfPlayerCarSpeedOverDistanceBeforePlayer);
        f("MaxSpeedBeforePlayerCarAtMinDistance", MaxSpeedBeforePlayerCarAtMinDistance);
        f("MaxSpeedBeforePlayerCarAtMaxDistance", MaxSpeedBeforePlayerCarAtMaxDistance);
        f("BotCarSpeedFactorChangingOverDistanceBeforePlayerCurve", BotCarSpeedFactorChangingOverDistanceBeforePlayerCurve);
        f("SpeedTuningWhileBehindPlayerParametersBlendingCurve", SpeedTuningWhileBehindPlayerParametersBlendingCurve);
        f("SpeedTuningWhileBehindPlayerStartingParameters", SpeedTuningWhileBehindPlayerStartingParameters);
        f("SpeedTuningWhileBehindPlayerEndingParameters", SpeedTuningWhileBehindPlayerEndingParameters);
    }

    // If the record reader refuses the document, the profiles are not read and keep their earlier
    // values.
    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    // A profile given inline (an object) or by resource path (a string); null, with the reason in
    // errors under fieldPath, when it cannot be used.
    static std::shared_ptr<const AICarProfile> ReadProfile(const nlohmann::ordered_json& value, const std::string& fieldPath,
                                                           std::vector<std::string>& errors);

private:
    void ReadProfiles(const nlohmann::ordered_json& document, std::vector<std::string>& errors);
};

} // namespace Tarvo::Velorun
