#include "engine/animator/AnimatorProperties.h"

#include "engine/core/Transform.h"

#include <map>

namespace Engine {

namespace {

using Registry = std::map<std::string, AnimatorPropertyBinder, std::less<>>;

template <class Target, class T>
void AddBuiltIn(Registry& registry, std::string name, std::function<void(Target&, T)> setter) {
    registry.emplace(std::move(name), MakeAnimatorPropertyBinder<Target, T>(std::move(setter)));
}

Registry BuiltIns() {
    Registry registry;
    AddBuiltIn<GameObject, bool>(registry, "active", [](GameObject& o, bool on) { o.SetActive(on); });
    AddBuiltIn<Transform, Vector3>(registry, "position", [](Transform& t, Vector3 p) { t.SetPosition(p); });
    AddBuiltIn<Transform, Vector3>(registry, "localPosition", [](Transform& t, Vector3 p) { t.SetLocalPosition(p); });
    AddBuiltIn<Transform, Vector3>(registry, "localEulerAngles", [](Transform& t, Vector3 e) { t.SetLocalEulerAngles(e); });
    AddBuiltIn<Transform, Vector3>(registry, "localScale", [](Transform& t, Vector3 s) { t.SetLocalScale(s); });
    return registry;
}

// Filled on first use rather than by static initialisers, so the engine's own names exist whatever the
// order of start-up. A map keeps binders in place, so animators may hold pointers to them.
Registry& Binders() {
    static Registry registry = BuiltIns();
    return registry;
}

} // namespace

void AnimatorProperties::Add(std::string name, AnimatorPropertyBinder binder) {
    Registry& registry = Binders();
    const auto found = registry.find(name);
    if (found != registry.end()) found->second = std::move(binder);
    else registry.emplace(std::move(name), std::move(binder));
}

const AnimatorPropertyBinder* AnimatorProperties::Find(std::string_view name) {
    const Registry& registry = Binders();
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : &found->second;
}

} // namespace Engine
