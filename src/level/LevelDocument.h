/*
 * Holds one level as plain data, with defaults for fields a reader leaves alone. Slices name their
 * cross-section by index into the profile list, so the two lists must stay in step, and
 * MakeRoadSlices joins them into run-time slices.
 */
#pragma once

#include "src/level/CameraByAspectSettings.h"
#include "src/level/League.h"
#include "src/level/PerLayerCullingConfig.h"
#include "src/track/DirectedPoint.h"
#include "src/track/RoadProfile.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvo::Velorun {

// Everything a level content file holds, as read from or written to resources/LevelPrefabs/<name>.json.
struct LevelDocument {
    // One baked slice: a frame and the cross-section it uses.
    struct Slice {
        // Starts at 0 and rises strictly; each step should match the distance to the previous
        // position within 0.01.
        float distanceFromStart = 0.0f;
        Engine::Vector3 position;
        Engine::Vector3 forward = Engine::Vector3::forward();
        Engine::Vector3 up = Engine::Vector3::up();
        int profile = 0;
        bool isCliff = false;
    };
    struct AreaModifier {
        std::string type; // "BlockRespawn" or "RespawnLateralOffset"
        // Start and end are fractions of the track length, not metres: 0.25 on a 1000 m track is
        // 250 m.
        float start = 0.0f;
        float end = 0.0f;
        // Read from the file only for RespawnLateralOffset; block areas leave it 0.
        float lateralOffset = 0.0f;
    };
    struct Obstacle {
        std::string kind;
        float distance = 0.0f;
        // Measured from the middle of the road, negative to the left.
        float lateralOffset = 0.0f;
        float height = 0.0f;
        float yaw = 0.0f;
    };
    struct PathMarkers {
        std::string name;
        std::vector<DirectedPoint> points;
    };
    struct Scenery {
        std::string kind;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 scale = Engine::Vector3::one();
    };
    struct Wall {
        float from = 0.0f;
        float to = 0.0f;
        int side = 1; // -1 left, +1 right
        float height = 1.0f;
    };

    // These strings are matched against the file's type field, so changing one makes existing
    // files that use it fail to read.
    static constexpr const char* BlockRespawnType = "BlockRespawn";
    static constexpr const char* RespawnLateralOffsetType = "RespawnLateralOffset";

    std::string name;
    League league = League::None;
    std::string theme;
    float normalizedTrackStartPoint = 0.0f;
    float normalizedTrackFinishPoint = 1.0f;
    std::vector<RoadProfile> profiles;
    std::vector<Slice> roadSlices;
    std::vector<AreaModifier> raceTrackAreaModifiers;
    std::vector<Obstacle> obstacles;
    std::vector<PathMarkers> pathMarkers;
    std::vector<Scenery> scenery;
    std::vector<Wall> walls;
    CameraByAspectSettings finishCamera;
    // Empty when the file holds null.
    std::optional<PerLayerCullingConfig> perLayerCulling;

    // The run-time slices, with derived fields computed.
    std::vector<RoadSlice> MakeRoadSlices() const;
};

} // namespace Tarvo::Velorun
