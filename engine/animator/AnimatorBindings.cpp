/*
 * Looks up, for each state of a graph, the objects its tracks write to, so that stepping needs no
 * search by path or name. A track passes through path, property, type and component in turn, and
 * the first failure is logged and skips that track alone. The results point into the controller's
 * clips, so they must be bound again when the controller changes.
 */
#include "engine/animator/AnimatorBindings.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace Engine {

namespace {

GameObject* FindPath(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* found = root.transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

} // namespace

void AnimatorBindings::Bind(const AnimatorGraph& graph, GameObject& root, std::string_view context) {
    // Drops earlier results and gives each state a list, even one without a clip, so Of can be
    // indexed by any state of this graph.
    perState.assign(graph.states().size(), {});
    for (size_t s = 0; s < graph.states().size(); ++s) {
        const AnimatorState& state = *graph.states()[s].source;
        if (!state.motion) continue;
        for (const AnimationTrack& track : state.motion->tracks()) {
            const std::string where = std::string(context) + ": state '" + state.name + "' animates '" + track.path() +
                                      "' " + track.property();
            GameObject* holder = FindPath(root, track.path());
            if (!holder) {
                Debug::LogError(where + ", but there is no object at that path");
                continue;
            }
            const AnimatorPropertyBinder* binder = AnimatorProperties::Find(track.property());
            if (!binder) {
                Debug::LogError(where + ", but no property of that name is registered");
                continue;
            }
            // Checked here because the sampled value is later handed to the binder without another
            // look at its type.
            if (binder->type != track.type()) {
                Debug::LogError(where + " with " + ToString(track.type()) + " keys, but the property is a " + ToString(binder->type));
                continue;
            }
            Object* target = binder->resolve(*holder);
            if (!target) {
                Debug::LogError(where + ", but the object has no component holding that property");
                continue;
            }
            perState[s].push_back({&track, binder, Ref<Object>(target)});
        }
    }
}

} // namespace Engine
