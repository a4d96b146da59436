#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <concepts>
#include <functional>
#include <utility>

namespace Engine {

// Eased progress may leave 0..1 (back, elastic), so every blend is unclamped.
inline float TweenLerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
inline int TweenLerp(int a, int b, float t) {
    return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
inline Quaternion TweenLerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

template <class T>
concept Tweenable = requires(T a, float t) {
    { TweenLerp(a, a, t) } -> std::same_as<T>;
};

// What a tween moves: a value read and written through a getter and a setter.
class TweenValueBase {
public:
    virtual ~TweenValueBase() = default;
    // Reads the start from the target unless one was given; the first time only.
    virtual void CaptureStart() = 0;
    virtual void Apply(float easedProgress) = 0;
};

template <Tweenable T>
class TweenValue final : public TweenValueBase {
public:
    TweenValue(std::function<T()> read, std::function<void(T)> write, T endValue)
        : getter(std::move(read)), setter(std::move(write)), end(endValue) {}

    void SetStart(T value) {
        start = value;
        hasStart = true;
    }
    void CaptureStart() override {
        if (hasStart) return;
        start = getter();
        hasStart = true;
    }
    // The ends are written exactly rather than blended.
    void Apply(float p) override { setter(p == 0.0f ? start : p == 1.0f ? end : TweenLerp(start, end, p)); }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end;
    bool hasStart = false;
};

} // namespace Engine
