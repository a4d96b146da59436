#pragma once

#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

namespace Tarvo::Velorun::IconGen {

using Engine::Vector2;

// A shape is its signed distance in pixels: negative inside, positive outside. Sprites are drawn in
// image coordinates, x right and y down from the top-left corner, one pixel per canvas unit.
using Shape = std::function<float(Vector2 point)>;

// The point `radius` from `centre` toward `degrees` (0 points right, 90 down).
Vector2 OnCircle(Vector2 centre, float radius, float degrees);

Shape Circle(Vector2 centre, float radius);
// The box from `min` to `max` with every corner rounded by `radius`.
Shape RoundedRect(Vector2 min, Vector2 max, float radius);
// Everything on the far side of the line through `point`, away from `outward` (a unit vector).
Shape HalfPlane(Vector2 point, Vector2 outward);
// A segment with round ends, `halfWidth` to each side.
Shape Capsule(Vector2 from, Vector2 to, float halfWidth);
// Segments joined point to point with round joints.
Shape Polyline(const std::vector<Vector2>& points, float halfWidth);
// A closed polygon, convex or not; inside by the even-odd rule.
Shape Polygon(std::vector<Vector2> points);
// A stroke along a circle from `fromDegrees` clockwise (on screen) to `toDegrees`, round ends.
// 0 degrees points right, 90 down.
Shape Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float halfWidth);

// A field that is negative inside and smooth across its zero line, as a shape: its value over its
// slope is close to the distance near the edge, which is all the anti-aliasing needs.
Shape Implicit(std::function<float(Vector2)> field);

Shape Union(std::vector<Shape> shapes);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
// Grows the shape by `amount` (rounding its convex corners); negative shrinks it.
Shape Grow(Shape shape, float amount);
// A band of `halfWidth` to each side of the shape's edge.
Shape Outline(Shape shape, float halfWidth);
Shape Moved(Shape shape, Vector2 offset);
// Turned clockwise on screen by `degrees` around `pivot`.
Shape Rotated(Shape shape, Vector2 pivot, float degrees);
// Scaled by `factor` about the origin (the top-left corner), distances with it, so a shape drawn on one
// grid serves every size.
Shape Scaled(Shape shape, float factor);
// Mirrored left to right about the vertical line x = `axisX`.
Shape MirroredX(Shape shape, float axisX);

} // namespace Tarvo::Velorun::IconGen
