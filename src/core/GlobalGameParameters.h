/*
 * Holds the tuning values as one data asset and lists them by name for loading. Instance fetches
 * the object by ResourcePath and returns it as const, so code reading it that way cannot change
 * the values. ReadJson fills the fields from a document, and DescribeFields pairs each field with
 * its key. A new value therefore needs two entries: a member with a fallback initialiser and a
 * line in DescribeFields.
 */
#pragma once

#include "src/core/FloatRange.h"

#include "engine/math/AnimationCurve.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun {

// Game-wide tuning, loaded once from "Parameters/GlobalGameParameters".
class GlobalGameParameters : public Engine::DataAsset {
public:
    static constexpr const char* ResourcePath = "Parameters/GlobalGameParameters";
    // ReadJson and DescribeFields do not use the group names, so changing one alters no key.
    static constexpr const char* GeneralTabGroupName = "General";
    static constexpr const char* ContolsTabGroupName = "Controls";
    static constexpr const char* CarsSpawningTabGroupName = "Cars Spawning";
    static constexpr const char* SoundTabGroupName = "Sound";
    static constexpr const char* UITabGroupName = "UI";

    // The loaded asset; defaults (with an error logged) when it cannot be loaded.
    static const GlobalGameParameters& Instance();

    // The initialisers below are what a default object carries, so they are also the values in use
    // when the asset cannot be loaded.
    bool OptimizeProjectionCalculation = false;
    float CameraDefaultCullDistance = 0.0f;
    float CarOffTrackStateDetectionTime = 0.0f;
    float CarUpsideDownStateDetectionTime = 0.0f;
    // A FloatRange starts as 0 to 0, for which GetInverseLerpValue and Lerp both give 0.
    FloatRange CarSpeedRangeForObstacleRepulsionForce;
    FloatRange ObstalceRepulsionForceOverCarSpeed;
    // Stored as the engine's force mode number (Force 0, Impulse 1, VelocityChange 2, Acceleration 5).
    int ObstalceRepulsionForceMode = 0;
    float ObstacleRepulsionEffectTime = 0.0f;
    FloatRange CarSpeedRangeForGravityScaling;
    FloatRange CarGravityScaleOverSpeedRange;
    Engine::AnimationCurve CarGravityScaleOverSpeedChangingCurve;
    float PlayerRespawnDelayAfterCrash = 0.0f;
    float PlayerRollbackDistanceAfterCrash = 0.0f;
    // This field and the next start above zero, so a default object still carries spacings of 1
    // and 5.
    float ExtraSpacingBetweenCarsOnRespawn = 1.0f;
    float ExtraSpacingFromObstaclesOnRespawn = 5.0f;
    float SwipeLengthToOffsetByOneUnit = 0.0f;
    FloatRange ConstantLateralOffsetScreenXPositionRange;
    FloatRange ConstantLateralOffsetChangingSpeedRange;
    float LateralOffsetSmoothingTime = 0.0f;
    float LateralOffsetSmoothingMaxSpeed = 0.0f;
    // The prefix leaves the plain name free for the accessor below, since a field and a method of
    // one class cannot share a name.
    int m_OpponentCarsNumber = 0;
    float SpawnAreaMinOffsetFromTrackStart = 20.0f;
    float SpacingBetweenCarPairs = 5.0f;
    float SpawnAreaTrackWidthFactor = 0.8f;
    int CarsNumberInPair = 2;
    FloatRange CarStoppingAfterFinishTimeRange;
    Engine::AnimationCurve CarStoppingAfterFinishCurve;
    std::string MainMusicTheme;
    std::string RaceMusicTheme;
    float MainThemeMenuVolume = 1.0f;
    float MainThemeRaceVolume = 1.0f;
    bool ShowPlayerPlaceHud = true;

    int OpponentCarsNumber() const { return m_OpponentCarsNumber; }

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    // Calls f once per field with the key and a reference to the member, so f must accept bool,
    // int, float, string, FloatRange and AnimationCurve. The references are not const, which lets
    // a visitor assign through them.
    template <class F>
    void DescribeFields(F& f) {
        // The keys repeat the member names letter for letter; a key that differs from the one in
        // the data no longer finds its value.
        f("OptimizeProjectionCalculation", OptimizeProjectionCalculation);
        f("CameraDefaultCullDistance", CameraDefaultCullDistance);
        f("CarOffTrackStateDetectionTime", CarOffTrackStateDetectionTime);
        f("CarUpsideDownStateDetectionTime", CarUpsideDownStateDetectionTime);
        f("CarSpeedRangeForObstacleRepulsionForce", CarSpeedRangeForObstacleRepulsionForce);
        // The spelling is part of the data format, so changing this key means changing the stored
        // asset with it.
        f("ObstalceRepulsionForceOverCarSpeed", ObstalceRepulsionForceOverCarSpeed);
        f("ObstalceRepulsionForceMode", ObstalceRepulsionForceMode);
        f("ObstacleRepulsionEffectTime", ObstacleRepulsionEffectTime);
        f("CarSpeedRangeForGravityScaling", CarSpeedRangeForGravityScaling);
        f("CarGravityScaleOverSpeedRange", CarGravityScaleOverSpeedRange);
        f("CarGravityScaleOverSpeedChangingCurve", CarGravityScaleOverSpeedChangingCurve);
        f("PlayerRespawnDelayAfterCrash", PlayerRespawnDelayAfterCrash);
        f("PlayerRollbackDistanceAfterCrash", PlayerRollbackDistanceAfterCrash);
        f("ExtraSpacingBetweenCarsOnRespawn", ExtraSpacingBetweenCarsOnRespawn);
        f("ExtraSpacingFromObstaclesOnRespawn", ExtraSpacingFromObstaclesOnRespawn);
        f("SwipeLengthToOffsetByOneUnit", SwipeLengthToOffsetByOneUnit);
        f("ConstantLateralOffsetScreenXPositionRange", ConstantLateralOffsetScreenXPositionRange);
        f("ConstantLateralOffsetChangingSpeedRange", ConstantLateralOffsetChangingSpeedRange);
        f("LateralOffsetSmoothingTime", LateralOffsetSmoothingTime);
        f("LateralOffsetSmoothingMaxSpeed", LateralOffsetSmoothingMaxSpeed);
        // The key keeps the prefix, unlike the accessor's name.
        f("m_OpponentCarsNumber", m_OpponentCarsNumber);
        f("SpawnAreaMinOffsetFromTrackStart", SpawnAreaMinOffsetFromTrackStart);
        f("SpacingBetweenCarPairs", SpacingBetweenCarPairs);
        f("SpawnAreaTrackWidthFactor", SpawnAreaTrackWidthFactor);
        f("CarsNumberInPair", CarsNumberInPair);
        f("CarStoppingAfterFinishTimeRange", CarStoppingAfterFinishTimeRange);
        f("CarStoppingAfterFinishCurve", CarStoppingAfterFinishCurve);
        f("MainMusicTheme", MainMusicTheme);
        f("RaceMusicTheme", RaceMusicTheme);
        f("MainThemeMenuVolume", MainThemeMenuVolume);
        f("MainThemeRaceVolume", MainThemeRaceVolume);
        f("ShowPlayerPlaceHud", ShowPlayerPlaceHud);
    }
};

} // namespace Tarvo::Velorun
