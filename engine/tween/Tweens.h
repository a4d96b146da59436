#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class Transform;

// Making and stopping tweens. A tween starts when made and moves from the next frame's tween phase on:
//   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f).SetEase(Ease::OutBack);
// Other owners add shortcuts for their own values (a canvas group's alpha) through the same To.
class Tweens {
public:
    // T is the end value's type: float, int, Vector2, Vector3, Color or Quaternion. The start is read from
    // the getter when the tween begins (after its delay) unless From gives one.
    template <class Getter, class Setter, Tweenable T>
        requires std::is_invocable_r_v<T, Getter> && std::is_invocable_v<Setter, T>
    static Tweener<T> To(Getter getter, Setter setter, T endValue, float duration) {
        return Tweener<T>(TweenManager::Create(
            std::make_unique<TweenValue<T>>(std::move(getter), std::move(setter), endValue), duration));
    }

    // Shortcuts with the transform as their target. A null transform logs an error and gives an inactive
    // tween.
    static Tweener<Vector3> LocalMove(Transform* transform, Vector3 endValue, float duration);
    static Tweener<Vector3> Scale(Transform* transform, Vector3 endValue, float duration);
    static Tweener<Quaternion> LocalRotate(Transform* transform, Quaternion endValue, float duration);

    static Engine::Sequence Sequence();

    // Every tween whose target is this object, nested ones included. Returns how many were stopped.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll() { TweenManager::KillAll(); }
    static bool IsTweening(const Object* target) { return TweenManager::IsTweening(target); }
    static int ActiveCount() { return TweenManager::ActiveCount(); }
};

} // namespace Engine
