/*
 * Collects shared tuning numbers and resource path prefixes, plus two render layers looked up by
 * name at call time.
 */
#pragma once

namespace Tarvo::Velorun {

class Constants {
public:
    static constexpr int ReferenceScreenWidth = 1080;
    static constexpr int ReferenceScreenHeight = 1920;
    // 1080 / 1920; the next value is its inverse, 1920 / 1080.
    static constexpr float DefaultScreenAspect = 0.5625f;
    static constexpr float DefaultHeightToWidthRatio = 1.7777778f;
    // Seconds, so 50 physics steps each second.
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    static constexpr int LayersCount = 32;
    // Folder paths end in a slash, so a name can follow directly.
    static constexpr const char* CarBodiesPath = "CarBody/";
    static constexpr const char* PlayerCarPath = "PlayerCar";
    static constexpr const char* OpponentCarsFolderPath = "OpponentCars/";
    static constexpr const char* LevelPrefabsFolderPath = "LevelPrefabs/";
    static constexpr const char* VFXResourcesFolderPath = "VFX/";
    static constexpr const char* ParametersFolderPath = "Parameters/";

    static int PitstopSceneLayer();
    static int GarageSceneLayer();
};

} // namespace Tarvo::Velorun
