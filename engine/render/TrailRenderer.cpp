/*
 * Turns the recent path of a moving object into a ribbon that faces the camera. LateUpdate ages
 * and extends the point list, and BuildGeometry works on a reversed copy of it with the live
 * position put in front. Both measure age against Time::time(), so expiry, width and colour agree.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <vector>

namespace Engine {

TrailRenderer::TrailRenderer() {
    SetBlendMode(EffectBlendMode::Alpha);
    SetSprite(EffectSprite::SoftStrip);
    points.reserve(ReservedPoints);
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Points are appended in time order, so the expired ones form a prefix and the scan stops at
    // the first live one.
    size_t expired = 0;
    while (expired < points.size() && now - points[expired].time >= lifetime) ++expired;
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(expired));
    if (!isEmitting) return;
    const Vector3 position = transform()->position();
    if (points.empty() || Vector3::Distance(points.back().position, position) >= minDistance)
        points.push_back({position, now});
}

float TrailRenderer::WidthAt(float along) const {
    return widthScale * (width.length() > 0 ? width.Evaluate(along) : 1.0f);
}

void TrailRenderer::BuildGeometry(const EffectView& view, EffectGeometry& geometry) const {
    const float now = Time::time();
    std::vector<Point> strip(points.rbegin(), points.rend());
    const Vector3 head = transform()->position();
    // A head this close to the newest point would add a segment with no usable direction.
    if (strip.empty() || Vector3::Distance(strip.front().position, head) > 1e-4f) strip.insert(strip.begin(), {head, now});
    if (strip.size() < 2 || lifetime <= 0.0f) return;

    for (size_t i = 0; i < strip.size(); ++i) {
        const Vector3 previous = strip[i > 0 ? i - 1 : i].position;
        const Vector3 next = strip[i + 1 < strip.size() ? i + 1 : i].position;
        const Vector3 p = strip[i].position;
        // Age, not distance, sets the place along the trail: with a lifetime of 2 s, a point 0.5 s
        // old gets 0.25.
        const float along = Mathf::Clamp01((now - strip[i].time) / lifetime);
        Vector3 side = Vector3::Cross(next - previous, view.position - p);
        // The cross product vanishes when the strip points straight at the camera or the
        // neighbours coincide, and could not be normalised.
        if (side.sqrMagnitude() < 1e-12f) side = view.right;
        side = side.normalized() * (WidthAt(along) * 0.5f);
        geometry.AddStripPair(p - side, p + side, along, gradient.Evaluate(along), i > 0);
    }
}

} // namespace Engine
