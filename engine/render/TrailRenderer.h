#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/EffectRenderer.h"

#include <vector>

namespace Engine {

// Leaves a fading strip behind its moving object: after each frame it records the object's position
// (once it has moved `minVertexDistance` from the last point) and forgets points older than `time`.
// The renderer draws the points and the object's current position as one camera-facing strip.
class TrailRenderer : public EffectRenderer {
public:
    TrailRenderer();

    // Seconds a point lasts.
    float time() const { return lifetime; }
    void SetTime(float seconds) { lifetime = seconds; }
    float minVertexDistance() const { return minDistance; }
    void SetMinVertexDistance(float distance) { minDistance = distance; }
    // Width along the trail, 0 at the object and 1 at the oldest end; an empty curve is 1.
    const AnimationCurve& widthCurve() const { return width; }
    void SetWidthCurve(AnimationCurve curve) { width = std::move(curve); }
    float widthMultiplier() const { return widthScale; }
    void SetWidthMultiplier(float value) { widthScale = value; }
    // Colour along the trail, 0 at the object.
    const Gradient& colorGradient() const { return gradient; }
    void SetColorGradient(Gradient value) { gradient = std::move(value); }
    // While false no point is added; the recorded ones still expire.
    bool emitting() const { return isEmitting; }
    void SetEmitting(bool value) { isEmitting = value; }

    void Clear() { points.clear(); }
    int positionCount() const { return static_cast<int>(points.size()); }
    Vector3 GetPosition(int index) const { return points[static_cast<size_t>(index)].position; }

    void BuildGeometry(const EffectView& view, EffectGeometry& geometry) const override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float time = 0.0f;
    };
    // Room taken up front: a car's tail trail at top speed holds about this many points.
    static constexpr size_t ReservedPoints = 128;

    float WidthAt(float along) const;

    // Oldest first. A vector rather than a deque: it keeps its room as points come and go, where a deque
    // takes and frees a block every few dozen points.
    std::vector<Point> points;
    float lifetime = 1.0f;
    float minDistance = 0.1f;
    AnimationCurve width;
    float widthScale = 1.0f;
    Gradient gradient;
    bool isEmitting = true;
};

} // namespace Engine
