/*
 * Makes tweens of a transform's position, scale and rotation by wrapping a getter and a setter in
 * two lambdas and passing them to To. The three shortcuts differ only in the member functions they
 * name; sequences and kills go straight to TweenManager.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

#include <string>

namespace Engine {
namespace {

// The getter and setter may keep the raw pointer: a tween stops before touching a destroyed target.
template <class T>
Tweener<T> TransformTween(Transform* transform, T endValue, float duration, const char* name,
                          const T& (Transform::*get)() const, void (Transform::*set)(const T&)) {
    // Must come before To, as both lambdas dereference the pointer later, when the tween reads or
    // writes.
    if (!transform) {
        Debug::LogError(std::string("Tween: ") + name + " on a missing transform");
        return {};
    }
    // The target is what Kill and IsTweening look a tween up by.
    return Tweens::To([transform, get] { return (transform->*get)(); },
                      [transform, set](T value) { (transform->*set)(value); }, endValue, duration)
        .SetTarget(transform);
}

} // namespace

Tweener<Vector3> Tweens::LocalMove(Transform* transform, Vector3 endValue, float duration) {
    return TransformTween(transform, endValue, duration, "LocalMove", &Transform::localPosition, &Transform::SetLocalPosition);
}

Tweener<Vector3> Tweens::Scale(Transform* transform, Vector3 endValue, float duration) {
    return TransformTween(transform, endValue, duration, "Scale", &Transform::localScale, &Transform::SetLocalScale);
}

Tweener<Quaternion> Tweens::LocalRotate(Transform* transform, Quaternion endValue, float duration) {
    return TransformTween(transform, endValue, duration, "LocalRotate", &Transform::localRotation, &Transform::SetLocalRotation);
}

// Passes no value and a zero duration, since a sequence holds a timeline of entries instead.
Engine::Sequence Tweens::Sequence() { return Engine::Sequence(TweenManager::Create(nullptr, 0.0f)); }

int Tweens::Kill(const Object* target, bool complete) { return TweenManager::KillTarget(target, complete); }

} // namespace Engine
