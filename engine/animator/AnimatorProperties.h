#pragma once

#include "engine/animator/AnimatorValue.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

// How an animator writes one named property: find what holds it on an object (the object itself or
// one of its components), then set it there.
struct AnimatorPropertyBinder {
    AnimatorValueType type = AnimatorValueType::Float;
    std::function<Object*(GameObject&)> resolve;
    std::function<void(Object&, const AnimatorValue&)> apply;
};

// The properties clips can key, by name. The engine registers "active" (GameObject) and "position",
// "localPosition", "localEulerAngles", "localScale" (Transform); other layers add their own, e.g.
//   AnimatorProperties::Register<CanvasGroup, float>("CanvasGroup.alpha", [](CanvasGroup& g, float a) { g.SetAlpha(a); });
// so the animator never needs to know their types.
class AnimatorProperties {
public:
    // Target is GameObject, Transform or a component type; T is float, Vector3, Color or bool. A name
    // registered again takes the new setter (animators bound before keep writing through it).
    template <class Target, class T>
    static void Register(std::string name, std::function<void(Target&, T)> setter);

    // Null when no property has that name.
    static const AnimatorPropertyBinder* Find(std::string_view name);

private:
    static void Add(std::string name, AnimatorPropertyBinder binder);
};

// The binder for a setter of Target (GameObject, Transform or a component type) taking T (float,
// Vector3, Color or bool).
template <class Target, class T>
AnimatorPropertyBinder MakeAnimatorPropertyBinder(std::function<void(Target&, T)> setter) {
    using Value = std::remove_cvref_t<T>;
    AnimatorPropertyBinder binder;
    binder.type = AnimatorValue::TypeOf<Value>();
    binder.resolve = [](GameObject& holder) -> Object* {
        if constexpr (std::is_same_v<Target, GameObject>) return &holder;
        else if constexpr (std::is_same_v<Target, Transform>) return holder.transform();
        else return holder.GetComponent<Target>();
    };
    binder.apply = [set = std::move(setter)](Object& target, const AnimatorValue& value) {
        set(static_cast<Target&>(target), value.As<Value>());
    };
    return binder;
}

template <class Target, class T>
void AnimatorProperties::Register(std::string name, std::function<void(Target&, T)> setter) {
    Add(std::move(name), MakeAnimatorPropertyBinder<Target, T>(std::move(setter)));
}

} // namespace Engine
