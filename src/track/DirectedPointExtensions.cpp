/*
 * Takes a directed point from a transform, either in world space or relative to its parent; the
 * result is a snapshot that does not follow the transform.
 */
#include "src/track/DirectedPointExtensions.h"

#include "engine/core/Transform.h"

namespace Tarvo::Velorun {

DirectedPoint DirectedPointExtensions::GetDirectedPointUsingWorldSpace(const Engine::Transform& transform) {
    return {transform.position(), transform.rotation()};
}

DirectedPoint DirectedPointExtensions::GetDirectedPointUsingLocalSpace(const Engine::Transform& transform) {
    return {transform.localPosition(), transform.localRotation()};
}

} // namespace Tarvo::Velorun
