/*
 * Makes directed points from transforms and derives side and up directions from them.
 */
#pragma once

#include "src/track/DirectedPoint.h"

namespace Engine {
class Transform;
}

namespace Tarvo::Velorun {

class DirectedPointExtensions {
public:
    static DirectedPoint GetDirectedPointUsingWorldSpace(const Engine::Transform& transform);
    static DirectedPoint GetDirectedPointUsingLocalSpace(const Engine::Transform& transform);
    // This and the two below turn a fixed axis by the point's rotation; the position plays no
    // part, so the result is a direction.
    static Engine::Vector3 Left(const DirectedPoint& point) { return point.rotation * Engine::Vector3::left(); }
    static Engine::Vector3 Right(const DirectedPoint& point) { return point.rotation * Engine::Vector3::right(); }
    static Engine::Vector3 Up(const DirectedPoint& point) { return point.rotation * Engine::Vector3::up(); }
};

} // namespace Tarvo::Velorun
