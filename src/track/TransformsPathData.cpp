/*
 * Turns a row of markers into lists of points, read afresh at each call. The forward directed path
 * is the source for the other three: backward versions reverse it, and position-only versions drop
 * the directions. These getters dereference each marker unchecked, so IsValid should hold before
 * they are called.
 */
#include "src/track/TransformsPathData.h"

#include "src/track/DirectedPointExtensions.h"

#include <algorithm>

namespace Tarvo::Velorun {

Engine::Transform* TransformsPathData::FirstTransform() const {
    return pathTransforms.empty() ? nullptr : pathTransforms.front().Get();
}

Engine::Transform* TransformsPathData::LastTransform() const {
    return pathTransforms.empty() ? nullptr : pathTransforms.back().Get();
}

// An empty row passes too, so a valid path may still have a null first and last transform.
bool TransformsPathData::IsValid() const {
    return std::all_of(pathTransforms.begin(), pathTransforms.end(), [](const auto& marker) { return bool(marker); });
}

std::vector<DirectedPoint> TransformsPathData::GetForwardDirectionDirectedPath(bool isLocal) const {
    std::vector<DirectedPoint> path;
    path.reserve(pathTransforms.size());
    for (const auto& marker : pathTransforms)
        path.push_back(isLocal ? DirectedPointExtensions::GetDirectedPointUsingLocalSpace(*marker)
                               : DirectedPointExtensions::GetDirectedPointUsingWorldSpace(*marker));
    return path;
}

// Reverses the order only: markers A, B, C come out as C, B, A, each with the direction it has on
// the forward path, not turned round.
std::vector<DirectedPoint> TransformsPathData::GetBackwardDirectionDirectedPath(bool isLocal) const {
    std::vector<DirectedPoint> path = GetForwardDirectionDirectedPath(isLocal);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Engine::Vector3> TransformsPathData::GetForwardDirectionPath(bool isLocal) const {
    std::vector<Engine::Vector3> path;
    for (const DirectedPoint& point : GetForwardDirectionDirectedPath(isLocal)) path.push_back(point.position);
    return path;
}

std::vector<Engine::Vector3> TransformsPathData::GetBackwardDirectionPath(bool isLocal) const {
    std::vector<Engine::Vector3> path = GetForwardDirectionPath(isLocal);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace Tarvo::Velorun
