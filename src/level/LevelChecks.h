#pragma once

#include "src/level/LevelDocument.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// What the run time relies on in a level document. Each failure is one readable line.
class LevelChecks {
public:
    // 6 cars, 2 per row: the front row 20 m behind the start line, rows a car length (4.5) plus 5 apart.
    static constexpr float StartGridLength = 20.0f + 2.0f * (4.5f + 5.0f) + 4.5f;
    // Room to stop after the finish line.
    static constexpr float RoadAfterFinish = 60.0f;
    // A block-respawn area must leave this much road to either end of the track.
    static constexpr float BlockRespawnEndClearance = 10.0f;
    // Parts of the road closer than this along it are the same part.
    static constexpr float SamePartAlongRoad = 40.0f;
    // Obstacles this close along the road form one group, which must leave a lane free.
    static constexpr float ObstacleGroupLength = 10.0f;
    static constexpr float ObstacleHalfWidth = 1.0f;
    static constexpr float FreeLaneWidth = 2.5f;
    static constexpr float DistanceTolerance = 0.01f;
    static constexpr float FrameTolerance = 1e-3f;

    static std::vector<std::string> Check(const LevelDocument& document);

private:
    static void CheckProfiles(const LevelDocument& document, std::vector<std::string>& problems);
    static void CheckSlices(const LevelDocument& document, std::vector<std::string>& problems);
    static void CheckSeparation(const std::vector<RoadSlice>& slices, std::vector<std::string>& problems);
    static void CheckEnds(const LevelDocument& document, float trackLength, std::vector<std::string>& problems);
    static void CheckFreeLanes(const LevelDocument& document, std::vector<std::string>& problems);
};

} // namespace Tarvo::Velorun
