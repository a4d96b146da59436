/*
 * Generates a level from a theme and a seed. Layout first plans the road as a list of pieces,
 * bakes them into slices, and then places areas, obstacles, scenery and cameras along the baked
 * road. Planning, obstacles and scenery share the Layouter's generator in that order, so the same
 * arguments give the same level, while one more draw early on changes what comes later. Generate
 * repeats this with derived seeds until the level checks find no problem.
 */
#include "tools/trackgen/TrackGenerator.h"

#include "tools/trackgen/ObstacleLayout.h"

#include "src/level/GameLayers.h"
#include "src/level/LevelChecks.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Velorun {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// What the road does over one stretch.
struct Piece {
    // The initialisers below fill these fields by position, so their order must not change. The
    // yaw rate is in degrees per metre; pitch and bank are target angles in degrees that
    // BakeSlices eases towards.
    float length = 0.0f;
    float yawPerMetre = 0.0f;
    float pitch = 0.0f;
    float bank = 0.0f;
    bool blockRespawn = false;
    bool crossing = false;
};

constexpr float PitchPerMetre = 0.5f; // degrees: vertical curves of about 115 m radius
constexpr float BankPerMetre = 0.8f;

// Keeps a reference to the theme, which must outlive it, and owns the generator that Layout goes
// on using after the plan is made.
class Layouter {
public:
    Layouter(const TrackTheme& theme, uint32_t seed) : t(theme), random(seed) {}

    // Tracks heading and height only roughly, from each piece's target pitch without the easing
    // done in BakeSlices, which is enough to steer the next choice.
    std::vector<Piece> Plan(float length) {
        std::vector<Piece> pieces;
        pieces.push_back({TrackGenerator::RoadBehindStart + 20.0f, 0.0f, 0.0f, 0.0f});
        float planned = pieces.back().length;
        float yaw = 0.0f;
        float height = 0.0f;
        while (planned < length - TrackGenerator::RoadAfterFinish) {
            for (Piece& piece : NextPieces(yaw, height)) {
                planned += piece.length;
                yaw += piece.yawPerMetre * piece.length;
                height += std::sin(piece.pitch * Engine::Mathf::Deg2Rad) * piece.length;
                pieces.push_back(piece);
            }
        }
        // Fills up to the wanted length plus 4 m. If the last pieces already ran past that, this
        // length is not positive, BakeSlices bakes nothing for it, and the road is longer than
        // asked.
        pieces.push_back({length - planned + 4.0f, 0.0f, 0.0f, 0.0f});
        return pieces;
    }

    Engine::Random& Rng() { return random; }

private:
    // Tries a jump first, then a crossing, then a straight, and falls back to a bend, so each
    // chance applies only to what the earlier ones left over. The theme flags are tested before
    // the draw, so a theme without jumps uses up no random number for them.
    std::vector<Piece> NextPieces(float yaw, float height) {
        const float slope = RandomSlope(height);
        if (t.jumps && random.value() < 0.25f) {
            // A kicker, then a steep drop with no respawn on it.
            return {{30.0f, 0.0f, 9.0f, 0.0f, true}, {70.0f, 0.0f, -14.0f, 0.0f, true}, {30.0f, 0.0f, 0.0f, 0.0f, true}};
        }
        if (t.levelCrossings && random.value() < 0.3f)
            return {{60.0f, 0.0f, 0.0f, 0.0f}, {24.0f, 0.0f, 0.0f, 0.0f, true, true}, {60.0f, 0.0f, 0.0f, 0.0f}};
        if (random.value() < t.straightChance)
            return {{random.Range(t.minStraight, t.maxStraight), 0.0f, slope, 0.0f}};
        // Turn back toward the start heading once the road has swung far, so it never loops onto itself.
        float direction = random.value() < 0.5f ? -1.0f : 1.0f;
        // The check comes before the bend is added, so the heading can still pass 70 degrees by up
        // to one full maxTurnAngle.
        if (std::fabs(yaw) > 70.0f) direction = yaw > 0.0f ? -1.0f : 1.0f;
        const float radius = random.Range(t.minTurnRadius, t.maxTurnRadius);
        const float angle = random.Range(t.maxTurnAngle * 0.35f, t.maxTurnAngle);
        // Tighter bends bank more: 1 at the minimum radius, falling to 0 only at 1.2 times the
        // maximum. With radii of 60 to 160 m, the widest bend still gets (192 - 160) / (192 - 60),
        // about 0.24 of maxBank.
        const float bank = t.maxBank * Engine::Mathf::InverseLerp(t.maxTurnRadius * 1.2f, t.minTurnRadius, radius);
        const float arc = angle * Engine::Mathf::Deg2Rad * radius;
        // A 60 degree bend of 100 m radius is 104.7 m long and turns about 0.57 degrees per metre.
        // The 15 m straight after it gives the bank room to ease off, up to 12 degrees at
        // BankPerMetre.
        return {{arc, direction * angle / arc, slope, direction * std::max(bank, 0.0f)}, {15.0f, 0.0f, slope, 0.0f}};
    }

    // Height is counted from the start of the road, not from baseHeight. Beyond 25 m either way
    // the slope keeps its size but is turned back towards the starting level.
    float RandomSlope(float height) {
        float slope = random.Range(-t.maxSlope, t.maxSlope);
        if (height > 25.0f) slope = -std::fabs(slope);
        if (height < -25.0f) slope = std::fabs(slope);
        return slope;
    }

    const TrackTheme& t;
    Engine::Random random;
};

// Moves by maxDelta at most and stops exactly on the target, so a pitch or bank cannot swing past
// it.
float Approach(float value, float target, float maxDelta) {
    return value + std::clamp(target - value, -maxDelta, maxDelta);
}

RoadProfile ThemeProfile(const TrackTheme& theme) {
    return theme.pipeRadius > 0.0f ? RoadProfile::Pipe(theme.width, theme.pipeRadius) : RoadProfile::Flat(theme.width);
}

// Walks the plan in fixed steps, turning, pitching and banking smoothly, and bakes one slice per step.
void BakeSlices(const std::vector<Piece>& pieces, const TrackTheme& theme, LevelDocument& document) {
    Vector3 position{0.0f, theme.baseHeight, 0.0f};
    float yaw = 0.0f, pitch = 0.0f, bank = 0.0f, distance = 0.0f;
    const float ds = TrackGenerator::SliceSpacing;
    for (const Piece& piece : pieces) {
        // The small tolerance keeps float rounding from adding a slice at the end of a piece. A
        // piece that is no multiple of the spacing is rounded up to a whole step.
        for (float along = 0.0f; along < piece.length - 1e-3f; along += ds) {
            const Quaternion frame = Quaternion::Euler(-pitch, yaw, -bank);
            // Slices block respawning only where the eased pitch is really steep. After a kicker
            // that reached 9 degrees, the drop needs (9 + 5) / 0.5 = 28 m to get past -5.
            document.roadSlices.push_back({distance, position, frame * Vector3::forward(), frame * Vector3::up(), 0,
                                           piece.blockRespawn && pitch < -5.0f});
            const Vector3 next = position + frame * Vector3::forward() * ds;
            distance += Vector3::Distance(position, next);
            position = next;
            yaw += piece.yawPerMetre * ds;
            pitch = Approach(pitch, piece.pitch, PitchPerMetre * ds);
            bank = Approach(bank, piece.bank, BankPerMetre * ds);
        }
    }
    const Quaternion frame = Quaternion::Euler(-pitch, yaw, -bank);
    // Closes the last step; its distance is the track length that Layout reads back.
    document.roadSlices.push_back({distance, position, frame * Vector3::forward(), frame * Vector3::up(), 0, false});
}

// Areas where the plan forbids respawning, as track fractions; level crossings get gates with a free lane.
// Returns the distances of the crossings.
std::vector<float> PlaceAreasAndCrossings(const std::vector<Piece>& pieces, float trackLength, const TrackTheme& theme,
                                          LevelDocument& document) {
    std::vector<float> crossings;
    float at = 0.0f;
    for (const Piece& piece : pieces) {
        if (piece.blockRespawn)
            document.raceTrackAreaModifiers.push_back(
                {LevelDocument::BlockRespawnType, at / trackLength, (at + piece.length) / trackLength, 0.0f});
        if (piece.crossing) {
            const float middle = at + piece.length * 0.5f;
            document.obstacles.push_back({"LevelCrossingGate", middle, -theme.width * 0.25f, 0.0f, 0.0f});
            crossings.push_back(middle);
        }
        at += piece.length;
    }
    // On a pipe, an offset of 0 over the whole track puts cars back on the centre line.
    if (theme.pipeRadius > 0.0f)
        document.raceTrackAreaModifiers.push_back({LevelDocument::RespawnLateralOffsetType, 0.0f, 1.0f, 0.0f});
    return crossings;
}

void PlaceScenery(const RoadSlicesMap& map, const std::vector<float>& crossings, const TrackTheme& theme,
                  Engine::Random& random, LevelDocument& document) {
    // Done before the return below, so a theme without scenery still gets its crossings.
    for (float d : crossings) {
        const RoadSlice slice = map.EvaluateByDistance(d);
        document.scenery.push_back({"LevelCrossing", slice.CenterPointPosition(), slice.Rotation(), Vector3::one()});
    }
    if (theme.sceneryKinds.empty()) return;
    float side = 1.0f;
    for (float d = 10.0f; d < map.TrackLength(); d += random.Range(30.0f, 55.0f), side = -side) {
        const RoadSlice slice = map.EvaluateByDistance(d);
        // Counted from the centre line: a 12 m road with a sceneryOffset of 5 puts objects 11 to
        // 23 m out, on alternating sides.
        const float offset = theme.width * 0.5f + theme.sceneryOffset + random.Range(0.0f, 12.0f);
        Vector3 position = slice.CenterPointPosition() + slice.right * (side * offset);
        if (theme.baseHeight > 100.0f) position.y += random.Range(-30.0f, 10.0f);
        const std::string& kind =
            theme.sceneryKinds[static_cast<size_t>(random.Range(0, static_cast<int>(theme.sceneryKinds.size())))];
        const float scale = random.Range(0.8f, 2.0f);
        document.scenery.push_back(
            {kind, position, Quaternion::Euler(0.0f, random.Range(0.0f, 360.0f), 0.0f), Vector3{scale, scale, scale}});
    }
}

void PlaceCameraPathsAndCulling(const RoadSlicesMap& map, float finish, const TrackTheme& theme,
                                LevelDocument& document) {
    const RoadSlice at = map.EvaluateByDistance(finish);
    // Taller screens pull the finish view further back so the line still fits.
    for (auto [aspect, back] : {std::pair{0.5625f, 14.0f}, std::pair{0.4615f, 18.0f}, std::pair{0.75f, 11.0f}}) {
        // The camera stands past the line, to the right and above the road, and looks back at the
        // line, facing the cars as they finish.
        const Vector3 position = at.CenterPointPosition() + at.forward * back + at.right * 6.0f + at.Normal() * 4.0f;
        document.finishCamera.entries.push_back(
            {aspect, position, Quaternion::LookRotation(at.CenterPointPosition() - position, at.Normal()), 55.0f});
    }
    const RoadSlice middle = map.EvaluateByDistance(map.TrackLength() * 0.5f);
    LevelDocument::PathMarkers path{"CrossingPath", {}};
    for (float across : {-1.0f, 0.0f, 1.0f}) {
        // On a 12 m road the three points lie at -8, 0 and 8 m, so the path begins and ends 2 m
        // beyond the edges.
        const Vector3 p = middle.CenterPointPosition() + middle.right * (across * (theme.width * 0.5f + 2.0f)) +
                          middle.Normal() * 1.0f;
        path.points.push_back({p, Quaternion::LookRotation(middle.right, middle.Normal())});
    }
    document.pathMarkers.push_back(path);
    if (theme.walls) {
        document.walls.push_back({0.0f, map.TrackLength(), -1, 1.2f});
        document.walls.push_back({0.0f, map.TrackLength(), 1, 1.2f});
    }
    PerLayerCullingConfig culling;
    culling.layerCullSpherical = true;
    culling.farClipPlane = theme.drawDistance;
    culling.layerCullDistances[0] = theme.drawDistance * 0.6f;
    culling.layerCullDistances[GameLayers::ObstacleTrigger] = theme.drawDistance * 0.5f;
    document.perLayerCulling = culling;
}

} // namespace

// The steps depend on each other: the track length comes from the baked slices, the map needs
// those slices and the profile, and ObstacleLayout reads the areas placed before it. The finish is
// measured back from the baked end, so RoadAfterFinish holds even when the plan ran long.
LevelDocument TrackGenerator::Layout(const TrackTheme& theme, uint32_t seed, float length, const std::string& name) {
    Layouter layouter(theme, seed);
    const std::vector<Piece> pieces = layouter.Plan(length);
    LevelDocument document;
    document.name = name;
    document.league = theme.league;
    document.theme = theme.name;
    document.profiles.push_back(ThemeProfile(theme));
    BakeSlices(pieces, theme, document);
    const float trackLength = document.roadSlices.back().distanceFromStart;
    const std::vector<float> crossings = PlaceAreasAndCrossings(pieces, trackLength, theme, document);
    const float start = RoadBehindStart;
    const float finish = trackLength - RoadAfterFinish;
    document.normalizedTrackStartPoint = start / trackLength;
    document.normalizedTrackFinishPoint = finish / trackLength;

    auto slices = std::make_shared<std::vector<RoadSlice>>(document.MakeRoadSlices());
    const RoadSlicesMap map(slices, {});
    ObstacleLayout::Place(map, start, finish, theme, layouter.Rng(), document);
    PlaceScenery(map, crossings, theme, layouter.Rng(), document);
    PlaceCameraPathsAndCulling(map, finish, theme, document);
    return document;
}

// Seed 3 gives attempts 23757, 23758 and so on, so neighbouring seeds do not share layouts while
// there are fewer than 7919 attempts. On failure `out` is left untouched and `problems` holds
// those of the last attempt; on success it is empty.
bool TrackGenerator::Generate(const TrackTheme& theme, uint32_t seed, float length, const std::string& name,
                              LevelDocument& out, std::vector<std::string>& problems) {
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        LevelDocument document = Layout(theme, seed * 7919u + static_cast<uint32_t>(attempt), length, name);
        problems = LevelChecks::Check(document);
        if (problems.empty()) {
            out = std::move(document);
            return true;
        }
    }
    return false;
}

// Draws nothing at random. With the name given to Generate, levelPrefabName equals the document's
// name.
LevelConfig TrackGenerator::MakeLevelConfig(const TrackTheme& theme, const std::string& name) {
    LevelConfig config;
    config.league = theme.league;
    config.levelPrefabName = name;
    config.skyBoxMaterial = theme.skyBoxMaterial;
    config.skyTopColor = theme.skyTop;
    config.skyHorizonColor = theme.skyHorizon;
    config.ambientColor = theme.ambient;
    config.fogEnabled = theme.fog;
    config.fogColor = theme.fogColor;
    config.fogStartDistance = theme.fogStart;
    config.fogEndDistance = theme.fogEnd;
    return config;
}

} // namespace Tarvo::Velorun
