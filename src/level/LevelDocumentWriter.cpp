/*
 * Turns a level document into JSON in memory and then into text. ToJson copies the document key by
 * key through small helpers that round numbers and shape slices, profiles and placements, and
 * Placements adds its lists to the object ToJson has begun. ToText calls ToJson and does only the
 * line layout, so both give the same values. Nothing is checked here, and the document is left
 * unchanged.
 */
#include "src/level/LevelDocumentWriter.h"

#include <cmath>

namespace Tarvo::Velorun {
namespace {

using Engine::Json;

// Works in double so that a float such as 0.1f, really 0.100000001, comes out as the short 0.1.
// With scale 1000, 1.23456 becomes 1235 / 1000 = 1.235. A tiny negative such as -0.0004 rounds to
// minus zero, which compares equal to 0.0 and is replaced by plain zero.
double Round(float value, double scale) {
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    return rounded == 0.0 ? 0.0 : rounded; // no "-0"
}
double Metres(float value) { return Round(value, 1000.0); }
// Four decimals, for values near 1 where a millimetre step would be too coarse: directions,
// rotations, track fractions and aspect ratios.
double Unit(float value) { return Round(value, 10000.0); }

Json Position(Engine::Vector3 v) { return Json::array({Metres(v.x), Metres(v.y), Metres(v.z)}); }
Json Direction(Engine::Vector3 v) { return Json::array({Unit(v.x), Unit(v.y), Unit(v.z)}); }
Json Rotation(Engine::Quaternion q) { return Json::array({Unit(q.x), Unit(q.y), Unit(q.z), Unit(q.w)}); }

// Each point is a bare array of five numbers without keys, so their order is part of the format:
// lateral offset, x, y, then the two normal components.
Json Profile(const RoadProfile& profile) {
    Json points = Json::array();
    for (const RoadProfile::Point& p : profile.points)
        points.push_back(Json::array(
            {Metres(p.lateralOffset), Metres(p.x), Metres(p.y), Unit(p.normalX), Unit(p.normalY)}));
    return Json{{"width", Metres(profile.width)}, {"points", points}};
}

// Slices are numerous, so their keys are single letters. The profile's points are not repeated
// here; only slice.profile is written.
Json Slice(const LevelDocument::Slice& slice) {
    Json json{{"d", Metres(slice.distanceFromStart)},
              {"p", Position(slice.position)},
              {"f", Direction(slice.forward)},
              {"u", Direction(slice.up)},
              {"s", slice.profile}};
    // Written only when true, so a slice without the key is not a cliff.
    if (slice.isCliff) json["cliff"] = true;
    return json;
}

// Takes the object by value, adds five lists and returns it, so the caller must assign the result
// back. An empty list is still written as [], which keeps its key present.
Json Placements(const LevelDocument& document, Json out) {
    Json modifiers = Json::array();
    for (const auto& m : document.raceTrackAreaModifiers) {
        Json json{{"type", m.type}, {"start", Unit(m.start)}, {"end", Unit(m.end)}};
        // Only this modifier type carries a lateral offset; the others leave the key out.
        if (m.type == LevelDocument::RespawnLateralOffsetType) json["lateralOffset"] = Metres(m.lateralOffset);
        modifiers.push_back(json);
    }
    out["raceTrackAreaModifiers"] = modifiers;
    Json obstacles = Json::array();
    // Yaw keeps two decimals, so 12.345678 is written as 12.35.
    for (const auto& o : document.obstacles)
        obstacles.push_back(Json{{"kind", o.kind},
                                 {"distance", Metres(o.distance)},
                                 {"lateralOffset", Metres(o.lateralOffset)},
                                 {"height", Metres(o.height)},
                                 {"yaw", Round(o.yaw, 100.0)}});
    out["obstacles"] = obstacles;
    Json paths = Json::array();
    for (const auto& path : document.pathMarkers) {
        Json points = Json::array();
        for (const DirectedPoint& p : path.points)
            points.push_back(Json{{"p", Position(p.position)}, {"r", Rotation(p.rotation)}});
        paths.push_back(Json{{"name", path.name}, {"points", points}});
    }
    out["pathMarkers"] = paths;
    Json scenery = Json::array();
    // Scale goes through Position too and so keeps three decimals.
    for (const auto& s : document.scenery)
        scenery.push_back(
            Json{{"kind", s.kind}, {"p", Position(s.position)}, {"r", Rotation(s.rotation)}, {"s", Position(s.scale)}});
    out["scenery"] = scenery;
    Json walls = Json::array();
    for (const auto& w : document.walls)
        walls.push_back(Json{{"from", Metres(w.from)}, {"to", Metres(w.to)}, {"side", w.side}, {"height", Metres(w.height)}});
    out["walls"] = walls;
    return out;
}

} // namespace

Json LevelDocumentWriter::ToJson(const LevelDocument& document) {
    Json out{{"name", document.name},
             {"league", static_cast<int>(document.league)},
             {"theme", document.theme},
             {"normalizedTrackStartPoint", Unit(document.normalizedTrackStartPoint)},
             {"normalizedTrackFinishPoint", Unit(document.normalizedTrackFinishPoint)}};
    Json profiles = Json::array();
    for (const RoadProfile& profile : document.profiles) profiles.push_back(Profile(profile));
    out["profiles"] = profiles;
    Json slices = Json::array();
    for (const auto& slice : document.roadSlices) slices.push_back(Slice(slice));
    out["roadSlices"] = slices;
    out = Placements(document, out);
    Json camera = Json::array();
    for (const auto& entry : document.finishCamera.entries)
        camera.push_back(Json{{"aspect", Unit(entry.aspect)},
                              {"p", Position(entry.position)},
                              {"r", Rotation(entry.rotation)},
                              {"fieldOfView", Round(entry.fieldOfView, 100.0)}});
    out["finishCamera"] = camera;
    // The key is written in both cases: an object with the settings, or null when the level has
    // none.
    if (document.perLayerCulling) {
        Json distances = Json::array();
        // All layers are listed by position, including those marked to use the default distance,
        // so their own values are not lost.
        for (float d : document.perLayerCulling->layerCullDistances) distances.push_back(Metres(d));
        const PerLayerCullingConfig& culling = *document.perLayerCulling;
        Json written{{"layerCullSpherical", culling.layerCullSpherical},
                     {"farClipPlane", Metres(culling.farClipPlane)},
                     {"layerCullDistances", distances}};
        // The flags are stored as a list of layer numbers: flags set for layers 3 and 8 give
        // [3,8].
        Json marked = Json::array();
        for (int layer = 0; layer < Engine::LayerMask::LayerCount; ++layer)
            if (culling.useDefaultCullDistance[static_cast<size_t>(layer)]) marked.push_back(layer);
        // Written only when used, so levels without them keep their files as they are.
        if (culling.DefaultCullDistance != 0.0f) written["defaultCullDistance"] = Metres(culling.DefaultCullDistance);
        // The multiplier is written unrounded, unlike the distances. The value 1 is the struct's
        // default and is left out.
        if (culling.DistanceMultiplier != 1.0f) written["distanceMultiplier"] = culling.DistanceMultiplier;
        if (!marked.empty()) written["useDefaultCullDistance"] = marked;
        out["perLayerCulling"] = written;
    } else {
        out["perLayerCulling"] = nullptr;
    }
    return out;
}

// Lays out the top level by hand, because a plain dump gives either a single line or one line for
// each number.
std::string LevelDocumentWriter::ToText(const LevelDocument& document) {
    const Json json = ToJson(document);
    std::string text = "{\n";
    bool firstKey = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // The comma goes before every key except the first, so none trails after the last.
        if (!firstKey) text += ",\n";
        firstKey = false;
        // Dumping the key as a JSON string adds the quotes and any escapes.
        text += "  " + Json(it.key()).dump() + ": ";
        // Only the first element is tested, after the check for empty that front() needs. Lists of
        // objects get one line per element; scalars, empty lists and the culling object stay on
        // the key's line.
        if (it->is_array() && !it->empty() && it->front().is_object()) {
            text += "[\n";
            for (size_t i = 0; i < it->size(); ++i) text += "    " + (*it)[i].dump() + (i + 1 < it->size() ? ",\n" : "\n");
            text += "  ]";
        } else {
            text += it->dump();
        }
    }
    return text + "\n}\n";
}

} // namespace Tarvo::Velorun
