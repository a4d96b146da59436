#pragma once

#include "content/levels/TrackTheme.h"
#include "src/level/LevelDocument.h"

#include <string>
#include <vector>

namespace Engine {
class Random;
}

namespace Tarvo::Velorun {

class RoadSlicesMap;

// Where a generated level puts its obstacles: groups along the road, each leaving a lane free over the whole
// motion of what it holds, harder kinds and shorter gaps in later leagues.
class ObstacleLayout {
public:
    // No obstacle this close after the start line, so the grid spreads out first.
    static constexpr float ClearAfterStart = 80.0f;
    static constexpr float ClearBeforeFinish = 60.0f;
    // Hazards that come alive from a trigger far ahead want the road behind them nearly straight, so the trigger
    // lies across it.
    static constexpr float MaxApproachTurnDegrees = 25.0f;
    static constexpr float ApproachLength = 90.0f;
    // A road turning more than this over the stretch after a group counts as a bend coming up.
    static constexpr float BendLookAhead = 120.0f;
    static constexpr float MaxStraightTurnDegrees = 20.0f;
    // A car put back on the road this far before a group, or just past it, starts in the group's free lane,
    // not in front of what crashed it.
    static constexpr float RespawnLaneLeadIn = 60.0f;
    static constexpr float RespawnLaneLeadOut = 10.0f;

    // 0 for the first leagues, 1 for the middle ones, 2 for the last ones.
    static int Tier(League league);
    // The kinds a league's levels may hold.
    static std::vector<std::string> KindsFor(League league);

    static void Place(const RoadSlicesMap& map, float start, float finish, const TrackTheme& theme, Engine::Random& random,
                      LevelDocument& document);
};

} // namespace Tarvo::Velorun
