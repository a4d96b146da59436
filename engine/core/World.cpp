/*
 * Owns the game objects and runs the behaviour callbacks of each phase over one shared
 * registration list. Start runs from a queue, and the update passes skip behaviours that have not
 * started. Destruction happens in two steps: objects are told, marked dead and moved to a
 * graveyard, and EndFrame frees the memory later. Callbacks may create or destroy objects, so the
 * loops work on swapped queues, counts taken up front and nulled slots.
 */
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace Engine {
namespace {

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours;
    bool behavioursHaveGaps = false;
    std::vector<Behaviour*> pendingStarts;
    // The batch RunStarts is walking; new entries go to pendingStarts.
    std::vector<Behaviour*> startsRunning;
    std::vector<Ref<Object>> pendingDestroys;
    std::vector<Ref<Object>> destroysRunning;
    // Destroyed objects stay allocated until the end of the frame, so code still running inside
    // one of their callbacks never touches freed memory.
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;
};

WorldState& State() {
    static WorldState state;
    return state;
}

// Lists parents before children; DestroyImmediate walks the result backwards to tell children
// first.
void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectSubtree(t->GetChild(i)->gameObject(), out);
}

} // namespace

GameObject* World::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    State().objects.push_back(std::move(object));
    return raw;
}

const std::vector<std::unique_ptr<GameObject>>& World::Objects() { return State().objects; }

void World::RegisterBehaviour(Behaviour* behaviour) { State().behaviours.push_back(behaviour); }

// Nulls the slot rather than erasing it, because a pass may be walking the list by index: erasing
// A from [A, B, C] during A's update would shift B into slot 0 and the pass would skip it.
void World::UnregisterBehaviour(Behaviour* behaviour) {
    WorldState& s = State();
    auto it = std::find(s.behaviours.begin(), s.behaviours.end(), behaviour);
    if (it != s.behaviours.end()) {
        *it = nullptr;
        s.behavioursHaveGaps = true;
    }
    std::erase(s.pendingStarts, behaviour);
    std::replace(s.startsRunning.begin(), s.startsRunning.end(), behaviour, static_cast<Behaviour*>(nullptr));
}

void World::QueueStart(Behaviour* behaviour) { State().pendingStarts.push_back(behaviour); }

void World::Destroy(Object* object) {
    if (IsAlive(object)) State().pendingDestroys.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    WorldState& s = State();
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        // Ends the recursion when a destroy callback destroys an object of the same subtree.
        if (gameObject->destroying) return;
        std::vector<GameObject*> subtree;
        CollectSubtree(gameObject, subtree);
        for (GameObject* g : subtree) g->destroying = true;
        // Children hear of it before their parents.
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) (*it)->RunDestroyCallbacks();
        gameObject->transform()->DetachFromParent();
        gameObject->SetScene(nullptr);
        for (GameObject* g : subtree) g->MarkSubtreeObjectDead();
        // Moving the owners out leaves null slots, which are erased after the loop so the vector
        // doesn't change size while being walked.
        for (auto& o : s.objects)
            if (o->destroying) s.graveyard.push_back(std::move(o));
        std::erase(s.objects, nullptr);
        return;
    }
    auto* component = dynamic_cast<Component*>(object);
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("A Transform cannot be destroyed; destroy its game object instead");
        return;
    }
    GameObject* owner = component->gameObject();
    // Told before it is marked, so the callback runs on a component not yet marked destroyed.
    component->NotifyDestroying();
    component->MarkDestroyed();
    auto& list = owner->components;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
    if (it != list.end()) {
        s.componentGraveyard.push_back(std::move(*it));
        list.erase(it);
    }
}

template <class Call>
void World::ForEachLive(Call call) {
    WorldState& s = State();
    // Behaviours added during the pass wait for their Start, so the pass ends at the size it began with.
    const size_t count = s.behaviours.size();
    // Indexed, since a callback may register a behaviour and make the vector reallocate.
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = s.behaviours[i];
        if (b && b->callbacksLive && b->started) call(*b);
    }
    if (s.behavioursHaveGaps) {
        std::erase(s.behaviours, nullptr);
        s.behavioursHaveGaps = false;
    }
}

void World::RunStarts() {
    WorldState& s = State();
    // Repeats until nothing is queued, so a behaviour created inside a Start can start in this
    // same call.
    while (!s.pendingStarts.empty()) {
        s.startsRunning.swap(s.pendingStarts);
        for (size_t i = 0; i < s.startsRunning.size(); ++i) {
            Behaviour* b = s.startsRunning[i];
            if (!b || b->started || !b->callbacksLive) continue;
            // Set before the call, so a second queue entry for it is skipped.
            b->started = true;
            b->Start();
        }
        s.startsRunning.clear();
    }
}

void World::RunFixedUpdate() {
    ForEachLive([](Behaviour& b) {
        if (!b.fixedUpdateUnused) b.FixedUpdate();
    });
}

void World::RunUpdate() {
    ForEachLive([](Behaviour& b) {
        if (!b.updateUnused) b.Update();
    });
}

void World::RunLateUpdate() {
    ForEachLive([](Behaviour& b) {
        if (!b.lateUpdateUnused) b.LateUpdate();
    });
}

void World::EndFrame() {
    WorldState& s = State();
    // Destroy callbacks may queue further objects; these go in the same EndFrame.
    while (!s.pendingDestroys.empty()) {
        s.destroysRunning.swap(s.pendingDestroys);
        for (auto& ref : s.destroysRunning) DestroyImmediate(ref.Get());
        s.destroysRunning.clear();
    }
    // Frees the memory, so this must not run inside a behaviour or destroy callback.
    s.graveyard.clear();
    s.componentGraveyard.clear();
}

void World::DestroyAll() {
    WorldState& s = State();
    // Loops until empty, so objects created by destroy callbacks are destroyed as well.
    while (!s.objects.empty()) {
        // Roots first; children go with them.
        GameObject* root = nullptr;
        for (auto& o : s.objects)
            if (!o->transform()->parent()) { root = o.get(); break; }
        DestroyImmediate(root ? root : s.objects.front().get());
    }
    s.pendingDestroys.clear();
    s.graveyard.clear();
    s.componentGraveyard.clear();
    s.pendingStarts.clear();
    std::erase(s.behaviours, nullptr);
    s.behavioursHaveGaps = false;
}

// Skips slots nulled but not yet compacted.
size_t World::BehaviourCount() {
    const auto& b = State().behaviours;
    return static_cast<size_t>(std::count_if(b.begin(), b.end(), [](Behaviour* x) { return x != nullptr; }));
}

} // namespace Engine
