/*
 * Holds the markers of a path and offers them as points in either order, with or without
 * directions, in local or world space.
 */
#pragma once

#include "src/track/DirectedPoint.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Tarvo::Velorun {

// A row of marker transforms that an obstacle can move along.
class TransformsPathData : public Engine::Behaviour {
public:
    // The order here is the forward direction of travel.
    std::vector<Engine::Ref<Engine::Transform>> pathTransforms;

    Engine::Transform* FirstTransform() const;
    Engine::Transform* LastTransform() const;
    // False as soon as one marker reference is empty.
    bool IsValid() const;

    std::vector<DirectedPoint> GetForwardDirectionDirectedPath(bool isLocal) const;
    std::vector<DirectedPoint> GetBackwardDirectionDirectedPath(bool isLocal) const;
    std::vector<Engine::Vector3> GetForwardDirectionPath(bool isLocal) const;
    std::vector<Engine::Vector3> GetBackwardDirectionPath(bool isLocal) const;
};

} // namespace Tarvo::Velorun
