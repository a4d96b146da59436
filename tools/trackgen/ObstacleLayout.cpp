/*
 * Walks the road between start and finish and places obstacle groups at random gaps, each taking
 * one or two of three lanes. For each group Place settles the free lane from the road ahead, picks
 * a kind the league allows, and records the obstacle along with a respawn area that points at the
 * free lane. Areas that block respawning must already be in the document, since groups are kept
 * out of them. All random choices draw from one generator, so adding or dropping a draw changes
 * everything placed afterwards.
 */
#include "tools/trackgen/ObstacleLayout.h"

#include "src/track/RoadSlicesMap.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Velorun {
namespace {

// Props and barriers stand side by side in lanes; hazards take a group of their own.
bool IsHazard(const std::string& kind) { return kind != "Barrier" && kind != "Cone" && kind != "CrateStack"; }

bool NeedsStraightApproach(const std::string& kind) { return kind == "PopUpWall" || kind == "Dropper" || kind == "Blinker"; }

// The margin is a fraction of the track, not metres: 0.02 on a 3000 m road keeps groups 60 m away
// from either end of the area.
bool InBlockRespawnArea(const LevelDocument& document, double fraction) {
    return std::any_of(document.raceTrackAreaModifiers.begin(), document.raceTrackAreaModifiers.end(),
                       [&](const LevelDocument::AreaModifier& area) {
                           return area.type == LevelDocument::BlockRespawnType && area.start - 0.02 <= fraction &&
                                  fraction <= area.end + 0.02;
                       });
}

// For a group at 500 m on a 2000 m road the area runs from 440 to 510 m, fractions 0.22 to 0.255.
// It is clamped to the track at both ends.
void RespawnInFreeLane(const RoadSlicesMap& map, float distance, float lateralOffset, LevelDocument& document) {
    const float length = map.TrackLength();
    document.raceTrackAreaModifiers.push_back(
        {LevelDocument::RespawnLateralOffsetType, std::max(0.0f, (distance - ObstacleLayout::RespawnLaneLeadIn) / length),
         std::min(1.0f, (distance + ObstacleLayout::RespawnLaneLeadOut) / length), lateralOffset});
}

bool ApproachIsStraight(const RoadSlicesMap& map, float distance) {
    const float turn = Engine::Vector3::Angle(map.EvaluateByDistance(distance - ObstacleLayout::ApproachLength).forward,
                                              map.EvaluateByDistance(distance).forward);
    return turn <= ObstacleLayout::MaxApproachTurnDegrees;
}

// Cars that swerve to the outside of a bend coming up run wide off the road, so before a bend the free lane is
// the inside one. -1 when the road ahead runs nearly straight, else the lane index (0 left, 2 right).
int InsideLaneOfBendAhead(const RoadSlicesMap& map, float distance) {
    const Engine::Vector3 here = map.EvaluateByDistance(distance).forward;
    const Engine::Vector3 ahead = map.EvaluateByDistance(distance + ObstacleLayout::BendLookAhead).forward;
    if (Engine::Vector3::Angle(here, ahead) <= ObstacleLayout::MaxStraightTurnDegrees) return -1;
    // With here = (0, 0, 1) and ahead = (1, 0, 0), a right turn, the cross product's y is +1, so
    // the right lane is the inside one.
    return Engine::Vector3::Cross(here, ahead).y > 0.0f ? 2 : 0;
}

std::string Pick(const std::vector<std::string>& kinds, Engine::Random& random) {
    return kinds[static_cast<size_t>(random.Range(0, static_cast<int>(kinds.size())))];
}

} // namespace

// Compares enumerator values, so League must stay declared from the earliest league to the latest.
int ObstacleLayout::Tier(League league) {
    const int index = static_cast<int>(league);
    if (index < static_cast<int>(League::Xtreme)) return 0;
    if (index < static_cast<int>(League::Space)) return 1;
    return 2;
}

// Place takes the first three entries as the kinds that stand in lanes, so new kinds go after
// them.
std::vector<std::string> ObstacleLayout::KindsFor(League league) {
    std::vector<std::string> kinds{"Barrier", "Cone", "CrateStack"};
    const int tier = Tier(league);
    if (tier >= 1) kinds.insert(kinds.end(), {"PopUpWall", "Dropper"});
    if (tier >= 2) kinds.insert(kinds.end(), {"Sweeper", "Blinker", "Spinner"});
    return kinds;
}

void ObstacleLayout::Place(const RoadSlicesMap& map, float start, float finish, const TrackTheme& theme,
                           Engine::Random& random, LevelDocument& document) {
    const int tier = Tier(theme.league);
    const std::vector<std::string> kinds = KindsFor(theme.league);
    const std::vector<std::string> lanedKinds(kinds.begin(), kinds.begin() + 3);
    // Later leagues bring groups closer and more often fill two lanes.
    const float minGap = 110.0f - 12.0f * static_cast<float>(tier);
    // The gaps run from 110 to 170 m in tier 0 and from 86 to 134 m in tier 2. Even 86 m exceeds
    // the 70 m a respawn area covers, so the areas of neighbouring groups do not overlap.
    const float maxGap = 170.0f - 18.0f * static_cast<float>(tier);
    const float secondInGroup = 0.35f + 0.15f * static_cast<float>(tier);
    const float lane = theme.width / 3.0f;
    for (float d = start + ClearAfterStart; d < finish - ClearBeforeFinish; d += random.Range(minGap, maxGap)) {
        if (InBlockRespawnArea(document, d / map.TrackLength())) continue;
        const int insideLane = InsideLaneOfBendAhead(map, d);
        const int freeLane = insideLane >= 0 ? insideLane : random.Range(0, 3);
        std::string kind = Pick(kinds, random);
        if (NeedsStraightApproach(kind) && !ApproachIsStraight(map, d)) kind = Pick(lanedKinds, random);
        if (kind == "Sweeper") {
            // Sweeps one lane's width between the middle and an outer lane; the other outer lane stays free.
            const float side = insideLane >= 0 ? static_cast<float>(1 - insideLane) : random.value() < 0.5f ? -1.0f : 1.0f;
            document.obstacles.push_back({kind, d, side * lane * 0.5f, 0.0f, 0.0f});
            RespawnInFreeLane(map, d, -side * lane, document);
            continue;
        }
        // Before a bend the outer lane is taken. Otherwise adding 1 or 2 modulo 3 gives either of
        // the other lanes, never the free one: 2 + 1 wraps to 0.
        const int firstTaken = insideLane >= 0 ? 2 - insideLane : (freeLane + random.Range(1, 3)) % 3;
        const float yaw = IsHazard(kind) ? 0.0f : random.Range(-10.0f, 10.0f);
        document.obstacles.push_back({kind, d, static_cast<float>(firstTaken - 1) * lane, 0.0f, yaw});
        RespawnInFreeLane(map, d, static_cast<float>(freeLane - 1) * lane, document);
        if (IsHazard(kind) || random.value() >= secondInGroup) continue;
        // The lane indices 0, 1 and 2 add up to 3, so subtracting the two known ones leaves the
        // third.
        const int secondTaken = 3 - freeLane - firstTaken;
        document.obstacles.push_back(
            {Pick(lanedKinds, random), d, static_cast<float>(secondTaken - 1) * lane, 0.0f, random.Range(-10.0f, 10.0f)});
    }
}

} // namespace Tarvo::Velorun
