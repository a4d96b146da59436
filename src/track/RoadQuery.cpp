/*
 * Parses a worded query, runs it against the road map and writes the result as JSON. Run checks
 * the words and the map first, then picks a branch by the first word; each branch parses its own
 * numbers before it asks the map. The answer is assigned only on success, the error only on
 * failure.
 */
#include "src/track/RoadQuery.h"

#include <charconv>
#include <cmath>

namespace Tarvo::Velorun {
namespace {

using Engine::Json;
using Engine::Vector3;

// Reads the words after the command into out, which needs room for count values. The words must
// not be empty, since words[0] is quoted in the error. On failure, earlier entries of out may
// already be overwritten.
bool ParseNumbers(const std::vector<std::string>& words, size_t count, float* out, std::string& error) {
    if (words.size() != count + 1) {
        error = "'" + words[0] + "' takes " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const std::string& word = words[i + 1];
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out[i]);
        // The end check rejects trailing text such as '12m'; the finite check rejects 'nan' and
        // 'inf', which from_chars accepts.
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(out[i])) {
            error = "not a number: '" + word + "'";
            return false;
        }
    }
    return true;
}

Json Vec(Vector3 v) { return Json::array({v.x, v.y, v.z}); }

Json Point(const RoadSlicePoint& point) {
    return Json{{"position", Vec(point.position)}, {"normal", Vec(point.normal)}, {"lateralOffset", point.lateralOffset}};
}

Json Slice(const RoadSlice& slice) {
    Json points = Json::array();
    for (const RoadSlicePoint& point : slice.points) points.push_back(Point(point));
    return Json{{"distanceFromStart", slice.distanceFromStart},
                {"position", Vec(slice.CenterPointPosition())},
                {"forward", Vec(slice.forward)},
                {"right", Vec(slice.right)},
                {"normal", Vec(slice.Normal())},
                {"width", slice.width},
                {"height", slice.Height()},
                {"points", points}};
}

} // namespace

bool RoadQuery::Run(const RoadSlicesMap& map, const std::vector<std::string>& words, Json& answer, std::string& error) {
    if (words.empty()) {
        error = std::string("no query; one of: ") + Usage;
        return false;
    }
    // Without this check the map would answer with a default slice that looks like a real result.
    if (map.RoadSlices().empty()) {
        error = "the level has no road slices";
        return false;
    }
    float n[3] = {};
    const std::string& command = words[0];
    if (command == "project") {
        if (!ParseNumbers(words, 3, n, error)) return false;
        const Vector3 position{n[0], n[1], n[2]};
        const RoadSlice slice = map.Project(position);
        // In the slice's own frame x runs along right and y along the centre normal, so both
        // values are measured from the centre point, not from the surface point beneath the
        // position.
        const Vector3 local = slice.TRSMatrixInverse().MultiplyPoint3x4(position);
        answer = Slice(slice);
        answer["lateralOffset"] = local.x;
        answer["heightAboveRoad"] = local.y;
    } else if (command == "eval") {
        if (!ParseNumbers(words, 1, n, error)) return false;
        answer = Slice(map.EvaluateByDistance(n[0]));
    } else if (command == "point") {
        if (!ParseNumbers(words, 2, n, error)) return false;
        answer = Point(map.EvaluateRoadSlicePoint(n[0], n[1]));
    } else if (command == "heightdiff") {
        if (!ParseNumbers(words, 2, n, error)) return false;
        // The distances may come in either order, as the map starts from the smaller one.
        answer = Json{{"heightDiff",
                       map.GetHeightDiffBetweenRoadSlices(map.EvaluateByDistance(n[0]), map.EvaluateByDistance(n[1]))}};
    } else {
        error = "unknown query '" + command + "'; one of: " + Usage;
        return false;
    }
    return true;
}

} // namespace Tarvo::Velorun
