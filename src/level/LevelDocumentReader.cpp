/*
 * Loads a level document from JSON and reports problems by file and field path. ReadFile parses
 * the text and passes it to Read, which fills a local document through one cursor shared by the
 * section readers. A bad field is recorded and reading goes on, so one run can list many problems,
 * but the caller's document is replaced only when none were found. Profiles must be read before
 * slices, whose indices are checked against them.
 */
#include "src/level/LevelDocumentReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Tarvo::Velorun {
namespace {

using Engine::Json;
using Engine::Quaternion;
using Engine::Vector3;

// Walks the document keeping the path of the field being read, so every error names its field.
class Cursor {
public:
    // Keeps a reference to the caller's list, which must outlive the cursor.
    Cursor(std::string file, std::vector<std::string>& errorList) : fileName(std::move(file)), errors(errorList) {}

    bool Failed() const { return failed; }

    // Records and returns rather than throwing, so callers decide whether to go on; the flag makes
    // Read fail at the end.
    void Error(const std::string& path, const std::string& problem) {
        errors.push_back(fileName + ": " + path + ": " + problem);
        failed = true;
    }

    // Reports a missing key and returns null; a key holding JSON null counts as present. The
    // pointer leads into parent, so it lives no longer than the document.
    const Json* Field(const Json& parent, const std::string& path, const char* key) {
        const auto found = parent.find(key);
        if (found == parent.end()) {
            Error(Join(path, key), "missing");
            return nullptr;
        }
        return &*found;
    }

    // At the top level the path is empty, giving name rather than .name; deeper, walls[2] and side
    // give walls[2].side.
    static std::string Join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
    static std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

    void Number(const Json& parent, const std::string& path, const char* key, float& out) {
        if (const Json* value = Field(parent, path, key)) ReadNumber(*value, Join(path, key), out);
    }
    void ReadNumber(const Json& value, const std::string& path, float& out) {
        // The type test comes first because get throws on a non-number. On failure out keeps its
        // earlier value.
        if (!value.is_number() || !std::isfinite(value.get<double>())) return Error(path, "expected number");
        out = value.get<float>();
    }
    void Integer(const Json& parent, const std::string& path, const char* key, int& out) {
        const Json* value = Field(parent, path, key);
        if (!value) return;
        // The parser stores 1.0 as a float, so it is rejected here though it is whole.
        if (!value->is_number_integer()) return Error(Join(path, key), "expected integer");
        out = value->get<int>();
    }
    void Boolean(const Json& parent, const std::string& path, const char* key, bool& out) {
        const Json* value = Field(parent, path, key);
        if (!value) return;
        if (!value->is_boolean()) return Error(Join(path, key), "expected bool");
        out = value->get<bool>();
    }
    void Text(const Json& parent, const std::string& path, const char* key, std::string& out) {
        const Json* value = Field(parent, path, key);
        if (!value) return;
        if (!value->is_string()) return Error(Join(path, key), "expected string");
        out = value->get<std::string>();
    }
    // A fixed-length list of numbers.
    bool Numbers(const Json& parent, const std::string& path, const char* key, float* out, size_t count) {
        const Json* value = Field(parent, path, key);
        if (!value) return false;
        const std::string at = Join(path, key);
        // A wrong length reads nothing, so out is never half filled from a short list.
        if (!value->is_array() || value->size() != count) {
            Error(at, "expected list of " + std::to_string(count) + " numbers");
            return false;
        }
        for (size_t i = 0; i < count; ++i) ReadNumber((*value)[i], Index(at, i), out[i]);
        // True means the shape was right; a bad element has recorded its own error and left its
        // slot alone.
        return true;
    }
    void Vector(const Json& parent, const std::string& path, const char* key, Vector3& out) {
        // Read into a local array first, so a missing or misshapen list leaves out unchanged.
        float v[3] = {};
        if (Numbers(parent, path, key, v, 3)) out = {v[0], v[1], v[2]};
    }
    void Rotation(const Json& parent, const std::string& path, const char* key, Quaternion& out) {
        float v[4] = {};
        // Rescales to unit length, since numbers in a file are rounded.
        if (Numbers(parent, path, key, v, 4)) out = Quaternion(v[0], v[1], v[2], v[3]).normalized();
    }
    // Calls read(element, path) for each element of a list field.
    template <class F>
    void List(const Json& parent, const std::string& path, const char* key, F read) {
        // A list is required even when it has nothing in it: write [] rather than leaving the key
        // out.
        const Json* value = Field(parent, path, key);
        if (!value) return;
        const std::string at = Join(path, key);
        if (!value->is_array()) return Error(at, "expected list");
        for (size_t i = 0; i < value->size(); ++i) {
            const std::string elementPath = Index(at, i);
            if (!(*value)[i].is_object()) {
                Error(elementPath, "expected object");
                // Skipping keeps read from being called on something it cannot look keys up in;
                // the later elements are still checked.
                continue;
            }
            read((*value)[i], elementPath);
        }
    }

private:
    std::string fileName;
    std::vector<std::string>& errors;
    bool failed = false;
};

void ReadProfile(Cursor& c, const Json& json, const std::string& path, RoadProfile& profile) {
    c.Number(json, path, "width", profile.width);
    const Json* points = c.Field(json, path, "points");
    if (!points) return;
    const std::string at = Cursor::Join(path, "points");
    // The profile is not resized to fit, so the file must give exactly the count it already has.
    if (!points->is_array() || points->size() != profile.points.size())
        return c.Error(at, "expected " + std::to_string(profile.points.size()) + " points, got " +
                               (points->is_array() ? std::to_string(points->size()) : "no list"));
    for (size_t i = 0; i < profile.points.size(); ++i) {
        const Json& point = (*points)[i];
        const std::string pointPath = Cursor::Index(at, i);
        if (!point.is_array() || point.size() != 5) {
            c.Error(pointPath, "expected [lateralOffset, x, y, normalX, normalY]");
            continue;
        }
        RoadProfile::Point& p = profile.points[i];
        // The order must match the file's five numbers; an error at index 4 therefore means
        // normalY.
        float* fields[] = {&p.lateralOffset, &p.x, &p.y, &p.normalX, &p.normalY};
        for (size_t k = 0; k < 5; ++k) c.ReadNumber(point[k], Cursor::Index(pointPath, k), *fields[k]);
    }
}

// Maps the file's short keys onto a slice: d distance, p position, f forward, u up and s profile.
void ReadSlices(Cursor& c, const Json& document, LevelDocument& out) {
    c.List(document, "", "roadSlices", [&](const Json& json, const std::string& path) {
        LevelDocument::Slice slice;
        c.Number(json, path, "d", slice.distanceFromStart);
        c.Vector(json, path, "p", slice.position);
        c.Vector(json, path, "f", slice.forward);
        c.Vector(json, path, "u", slice.up);
        c.Integer(json, path, "s", slice.profile);
        // Optional, unlike the fields above; without it the slice is no cliff.
        if (json.contains("cliff")) c.Boolean(json, path, "cliff", slice.isCliff);
        // Needs the profiles to be read already. MakeRoadSlices later indexes with this number and
        // makes no test of its own.
        if (slice.profile < 0 || slice.profile >= static_cast<int>(out.profiles.size()))
            c.Error(Cursor::Join(path, "s"), "no profile " + std::to_string(slice.profile));
        out.roadSlices.push_back(slice);
    });
}

void ReadPlacements(Cursor& c, const Json& document, LevelDocument& out) {
    c.List(document, "", "raceTrackAreaModifiers", [&](const Json& json, const std::string& path) {
        LevelDocument::AreaModifier modifier;
        c.Text(json, path, "type", modifier.type);
        c.Number(json, path, "start", modifier.start);
        c.Number(json, path, "end", modifier.end);
        // The offset is required only for the type that uses it. A missing type leaves the string
        // empty and so also lands in the unknown branch.
        if (modifier.type == LevelDocument::RespawnLateralOffsetType)
            c.Number(json, path, "lateralOffset", modifier.lateralOffset);
        else if (modifier.type != LevelDocument::BlockRespawnType)
            c.Error(Cursor::Join(path, "type"), "unknown modifier '" + modifier.type + "'");
        out.raceTrackAreaModifiers.push_back(modifier);
    });
    c.List(document, "", "obstacles", [&](const Json& json, const std::string& path) {
        LevelDocument::Obstacle obstacle;
        c.Text(json, path, "kind", obstacle.kind);
        c.Number(json, path, "distance", obstacle.distance);
        c.Number(json, path, "lateralOffset", obstacle.lateralOffset);
        c.Number(json, path, "height", obstacle.height);
        c.Number(json, path, "yaw", obstacle.yaw);
        out.obstacles.push_back(obstacle);
    });
    c.List(document, "", "pathMarkers", [&](const Json& json, const std::string& path) {
        LevelDocument::PathMarkers markers;
        c.Text(json, path, "name", markers.name);
        // The outer element's path is passed on, so errors read like pathMarkers[1].points[0].p.
        c.List(json, path, "points", [&](const Json& pointJson, const std::string& pointPath) {
            DirectedPoint point;
            c.Vector(pointJson, pointPath, "p", point.position);
            c.Rotation(pointJson, pointPath, "r", point.rotation);
            markers.points.push_back(point);
        });
        out.pathMarkers.push_back(markers);
    });
    c.List(document, "", "scenery", [&](const Json& json, const std::string& path) {
        LevelDocument::Scenery scenery;
        c.Text(json, path, "kind", scenery.kind);
        c.Vector(json, path, "p", scenery.position);
        c.Rotation(json, path, "r", scenery.rotation);
        c.Vector(json, path, "s", scenery.scale);
        out.scenery.push_back(scenery);
    });
    c.List(document, "", "walls", [&](const Json& json, const std::string& path) {
        LevelDocument::Wall wall;
        c.Number(json, path, "from", wall.from);
        c.Number(json, path, "to", wall.to);
        c.Integer(json, path, "side", wall.side);
        c.Number(json, path, "height", wall.height);
        out.walls.push_back(wall);
    });
}

void ReadCamera(Cursor& c, const Json& document, LevelDocument& out) {
    c.List(document, "", "finishCamera", [&](const Json& json, const std::string& path) {
        CameraByAspectSettings::Entry entry;
        c.Number(json, path, "aspect", entry.aspect);
        c.Vector(json, path, "p", entry.position);
        c.Rotation(json, path, "r", entry.rotation);
        c.Number(json, path, "fieldOfView", entry.fieldOfView);
        // File order does not matter here, as the lookup by aspect sorts its own copy.
        out.finishCamera.entries.push_back(entry);
    });
    // The key itself is required; null is how a level says it has no culling settings.
    const Json* culling = c.Field(document, "", "perLayerCulling");
    if (!culling || culling->is_null()) return;
    if (!culling->is_object()) return c.Error("perLayerCulling", "expected object or null");
    PerLayerCullingConfig config;
    c.Boolean(*culling, "perLayerCulling", "layerCullSpherical", config.layerCullSpherical);
    c.Number(*culling, "perLayerCulling", "farClipPlane", config.farClipPlane);
    // The list length must equal the size of the config's array.
    c.Numbers(*culling, "perLayerCulling", "layerCullDistances", config.layerCullDistances.data(),
              config.layerCullDistances.size());
    // Optional: most levels give every layer its own distance.
    if (culling->contains("defaultCullDistance"))
        c.Number(*culling, "perLayerCulling", "defaultCullDistance", config.DefaultCullDistance);
    if (culling->contains("distanceMultiplier"))
        c.Number(*culling, "perLayerCulling", "distanceMultiplier", config.DistanceMultiplier);
    // Lists layer numbers rather than flags: [8, 10] marks layers 8 and 10 and leaves the others
    // as the config had them.
    if (const auto marked = culling->find("useDefaultCullDistance"); marked != culling->end()) {
        const std::string at = "perLayerCulling.useDefaultCullDistance";
        if (!marked->is_array()) return c.Error(at, "expected list");
        for (const Json& layer : *marked) {
            // Tested in this order so get runs only on an integer, and before the number is used
            // as an array index.
            if (!layer.is_number_integer() || layer.get<int>() < 0 || layer.get<int>() >= Engine::LayerMask::LayerCount)
                return c.Error(at, "expected layer numbers");
            config.useDefaultCullDistance[static_cast<size_t>(layer.get<int>())] = true;
        }
    }
    out.perLayerCulling = config;
}

} // namespace

bool LevelDocumentReader::Read(const Json& document, const std::string& file, LevelDocument& out,
                               std::vector<std::string>& errors) {
    Cursor c(file, errors);
    if (!document.is_object()) {
        c.Error("(document)", "expected object");
        return false;
    }
    // Filled apart from out, so a failed read leaves the caller's document as it was.
    LevelDocument read;
    c.Text(document, "", "name", read.name);
    // Integer writes to an int, so the enum goes through one and is cast back.
    int league = static_cast<int>(League::None);
    c.Integer(document, "", "league", league);
    read.league = static_cast<League>(league);
    c.Text(document, "", "theme", read.theme);
    c.Number(document, "", "normalizedTrackStartPoint", read.normalizedTrackStartPoint);
    c.Number(document, "", "normalizedTrackFinishPoint", read.normalizedTrackFinishPoint);
    c.List(document, "", "profiles", [&](const Json& json, const std::string& path) {
        RoadProfile profile;
        ReadProfile(c, json, path, profile);
        read.profiles.push_back(profile);
    });
    ReadSlices(c, document, read);
    // The road is built from these; every other field may be empty.
    if (!c.Failed() && (read.profiles.empty() || read.roadSlices.size() < 2))
        c.Error("roadSlices", "a road needs at least one profile and two slices, got " + std::to_string(read.profiles.size()) +
                                  " and " + std::to_string(read.roadSlices.size()));
    // Still run after a failure above, to add their problems to the same report.
    ReadPlacements(c, document, read);
    ReadCamera(c, document, read);
    if (c.Failed()) return false;
    out = std::move(read);
    return true;
}

bool LevelDocumentReader::ReadFile(const std::string& path, LevelDocument& out, std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot be opened");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Catches malformed text as well as JSON errors thrown while reading; either way out is
    // untouched, because it is assigned last.
    try {
        return Read(Json::parse(text.str()), path, out, errors);
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(path + ": not valid JSON: " + e.what());
        return false;
    }
}

} // namespace Tarvo::Velorun
