/*
 * Keeps one shared queue of layout roots and rebuilds them when asked. A mark climbs from the
 * changed element to the topmost layout group in an unbroken chain and queues that root once.
 * RebuildPending then runs four passes over each root's tree: horizontal inputs, horizontal
 * layout, vertical inputs, vertical layout. The rebuilding flag is shared by marking and
 * rebuilding, so rects set by the passes don't queue new work.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

struct RebuildState {
    std::vector<Ref<RectTransform>> pending;
    bool rebuilding = false;
};

RebuildState& State() {
    static RebuildState state;
    return state;
}

// A component that isn't a Behaviour has no enabled state, so it counts as live.
bool Live(const Component* c) {
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <class T>
bool HasLive(const Transform* t) {
    for (const auto& c : t->gameObject()->Components())
        if (dynamic_cast<T*>(c.get()) && Live(c.get())) return true;
    return false;
}

template <class T, class Call>
void ForEachLive(Transform* t, Call call) {
    for (const auto& c : t->gameObject()->Components())
        if (auto* found = dynamic_cast<T*>(c.get()); found && Live(c.get())) call(*found);
}

// Element inputs come from the children up; controllers set rects from the parents down.
void CalculateInputs(Transform* t, bool horizontal) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < t->childCount(); ++i) CalculateInputs(t->GetChild(i), horizontal);
    ForEachLive<ILayoutElement>(t, [horizontal](ILayoutElement& e) {
        horizontal ? e.CalculateLayoutInputHorizontal() : e.CalculateLayoutInputVertical();
    });
}

void SetLayouts(Transform* t, bool horizontal) {
    if (!t->gameObject()->activeInHierarchy()) return;
    // The parent's controllers run before the descent, so a nested controller works from the rect
    // its parent has just given it.
    ForEachLive<ILayoutController>(t, [horizontal](ILayoutController& c) {
        horizontal ? c.SetLayoutHorizontal() : c.SetLayoutVertical();
    });
    for (int i = 0; i < t->childCount(); ++i) SetLayouts(t->GetChild(i), horizontal);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    RebuildState& s = State();
    if (s.rebuilding || !rect) return;
    RectTransform* root = HasLive<ILayoutController>(rect) ? rect : nullptr;
    // The climb stops at the first parent without a live group. For an element in a row group
    // inside a column group, the column is queued; an element with neither a controller of its own
    // nor a group as parent queues nothing.
    for (auto* p = dynamic_cast<RectTransform*>(rect->parent()); p && HasLive<ILayoutGroup>(p);
         p = dynamic_cast<RectTransform*>(p->parent()))
        root = p;
    if (!root) return;
    for (const auto& queued : s.pending)
        if (queued.Get() == root) return;
    s.pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    RebuildState& s = State();
    if (!root || s.rebuilding) return;
    s.rebuilding = true;
    CalculateInputs(root, true);
    SetLayouts(root, true);
    // Vertical inputs are taken after the widths are set, so a height that depends on the width
    // sees the final one.
    CalculateInputs(root, false);
    SetLayouts(root, false);
    s.rebuilding = false;
}

void LayoutRebuilder::RebuildPending() {
    RebuildState& s = State();
    // A queued reference that yields null is skipped by the check in ForceRebuildLayoutImmediate.
    for (size_t i = 0; i < s.pending.size(); ++i) ForceRebuildLayoutImmediate(s.pending[i].Get());
    s.pending.clear();
}

bool LayoutRebuilder::HasPending() { return !State().pending.empty(); }

} // namespace Engine
