/*
 * Builds shapes as closures that return a signed distance for a sample point. Primitives work it
 * out from geometry, while combinators own the shapes they wrap and adjust either the point going
 * in or the distance coming out, so one sample runs through the whole nest. Combining by min and
 * max keeps the sign right, but away from the edge the value may differ from the true distance,
 * which Grow, Outline and soft fills then build on.
 */
#include "tools/icongen/Shape.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tarvo::Velorun::IconGen {

using Engine::Mathf;

Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    return centre + Vector2(std::cos(radians), std::sin(radians)) * radius;
}

Shape Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return (p - centre).magnitude() - radius; };
}

Shape RoundedRect(Vector2 min, Vector2 max, float radius) {
    const Vector2 centre = (min + max) * 0.5f;
    // The box is shrunk by the radius here and the distance reduced by it at the end, which rounds
    // the corners. A half size of (31, 8) with radius 8 leaves (23, 0), a pill. The radius should
    // not exceed half the shorter side.
    const Vector2 inner = (max - min) * 0.5f - Vector2(radius, radius);
    return [=](Vector2 p) {
        const Vector2 q(std::fabs(p.x - centre.x) - inner.x, std::fabs(p.y - centre.y) - inner.y);
        const float outside = Vector2::Max(q, Vector2::zero()).magnitude();
        return outside + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape HalfPlane(Vector2 point, Vector2 outward) {
    return [=](Vector2 p) { return Vector2::Dot(p - point, outward); };
}

Shape Capsule(Vector2 from, Vector2 to, float halfWidth) {
    const Vector2 along = to - from;
    // The floor keeps the division finite when both ends coincide; the capsule is then a circle.
    const float lengthSquared = std::max(along.sqrMagnitude(), 1e-12f);
    return [=](Vector2 p) {
        const float t = Mathf::Clamp01(Vector2::Dot(p - from, along) / lengthSquared);
        return (p - (from + along * t)).magnitude() - halfWidth;
    };
}

// Needs at least two points, since Union reads its first shape unconditionally.
Shape Polyline(const std::vector<Vector2>& points, float halfWidth) {
    std::vector<Shape> segments;
    for (size_t i = 1; i < points.size(); ++i) segments.push_back(Capsule(points[i - 1], points[i], halfWidth));
    return Union(std::move(segments));
}

Shape Polygon(std::vector<Vector2> points) {
    return [points = std::move(points)](Vector2 p) {
        float nearest = (p - points[0]).sqrMagnitude();
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 edge = points[j] - points[i];
            const Vector2 w = p - points[i];
            // Divides by the edge's squared length, so neighbouring points, the last and first
            // included, must differ.
            const float t = Mathf::Clamp01(Vector2::Dot(w, edge) / edge.sqrMagnitude());
            nearest = std::min(nearest, (w - edge * t).sqrMagnitude());
            // Crossings of a ray towards +x decide the side.
            const bool above = p.y >= points[i].y;
            const bool below = p.y < points[j].y;
            const bool left = edge.x * w.y > edge.y * w.x;
            // The lower end of an edge counts and the upper does not, so a ray through a corner
            // shared by a rising pair of edges flips the side once, not twice.
            if ((above && below && left) || (!above && !below && !left)) inside = !inside;
        }
        const float distance = std::sqrt(nearest);
        return inside ? -distance : distance;
    };
}

Shape Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float halfWidth) {
    const Vector2 start = OnCircle(centre, radius, fromDegrees);
    const Vector2 end = OnCircle(centre, radius, toDegrees);
    return [=](Vector2 p) {
        const Vector2 q = p - centre;
        const float angle = std::atan2(q.y, q.x) * Mathf::Rad2Deg;
        // Measures the angle clockwise from the start; 720 keeps fmod's input positive. For an arc
        // from 200 to 250, a point at -135 gives 385, then 25, which is within the span of 50.
        const float fromStart = std::fmod(angle - fromDegrees + 720.0f, 360.0f);
        if (fromStart <= toDegrees - fromDegrees) return std::fabs(q.magnitude() - radius) - halfWidth;
        // Beyond the span the nearer end point decides, which makes the round ends.
        return std::min((p - start).magnitude(), (p - end).magnitude()) - halfWidth;
    };
}

Shape Implicit(std::function<float(Vector2)> field) {
    return [field = std::move(field)](Vector2 p) {
        const float dx = field(p + Vector2(0.5f, 0.0f)) - field(p - Vector2(0.5f, 0.0f));
        const float dy = field(p + Vector2(0.0f, 0.5f)) - field(p - Vector2(0.0f, 0.5f));
        // The differences span one pixel, so they are the slope per pixel. The floor covers flat
        // spots such as an ellipse's centre, where the slope is 0 and only the sign matters.
        return field(p) / std::max(std::sqrt(dx * dx + dy * dy), 1e-4f);
    };
}

Shape Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](Vector2 p) {
        float distance = shapes[0](p);
        for (size_t i = 1; i < shapes.size(); ++i) distance = std::min(distance, shapes[i](p));
        return distance;
    };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vector2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
    // Negating the cut swaps its inside and outside, so this is an intersection with everything
    // outside it.
    return [from = std::move(from), cut = std::move(cut)](Vector2 p) { return std::max(from(p), -cut(p)); };
}

Shape Grow(Shape shape, float amount) {
    return [shape = std::move(shape), amount](Vector2 p) { return shape(p) - amount; };
}

Shape Outline(Shape shape, float halfWidth) {
    // The band is centred on the edge: a circle of radius 47 with half width 1.5 covers 45.5 to
    // 48.5.
    return [shape = std::move(shape), halfWidth](Vector2 p) { return std::fabs(shape(p)) - halfWidth; };
}

Shape Moved(Shape shape, Vector2 offset) {
    return [shape = std::move(shape), offset](Vector2 p) { return shape(p - offset); };
}

Shape Rotated(Shape shape, Vector2 pivot, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return [shape = std::move(shape), pivot, c, s](Vector2 p) {
        const Vector2 q = p - pivot;
        // Turns the sample point backwards instead of the shape. At 90 degrees a point below the
        // pivot reads the shape to the right of it, so the shape appears turned clockwise.
        return shape(pivot + Vector2(c * q.x + s * q.y, -s * q.x + c * q.y));
    };
}

Shape Scaled(Shape shape, float factor) {
    // Multiplying the distance back keeps it in output pixels; without that, a factor of 3 would
    // stretch the anti-aliased edge to three pixels. The factor must be positive.
    return [shape = std::move(shape), factor](Vector2 p) { return shape(p * (1.0f / factor)) * factor; };
}

Shape MirroredX(Shape shape, float axisX) {
    return [shape = std::move(shape), axisX](Vector2 p) { return shape(Vector2(2.0f * axisX - p.x, p.y)); };
}

} // namespace Tarvo::Velorun::IconGen
