/*
 * Combines group settings down the hierarchy: Combined recurses to the root first, then Apply
 * folds in each element's groups on the way back.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Engine {

void CanvasGroup::SetAlpha(float value) { groupAlpha = Mathf::Clamp01(value); }

CanvasGroup::State CanvasGroup::Apply(const Transform* element, State state) {
    for (const auto& c : element->gameObject()->Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || !group->isActiveAndEnabled()) continue;
        // The reset comes before the group's own values, so those still count: inherited alpha 0.5
        // and own 0.8 give 0.8, not 0.4.
        if (group->ignoreParents) state = State{};
        state.alpha *= group->groupAlpha;
        state.interactable = state.interactable && group->isInteractable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocks;
    }
    return state;
}

CanvasGroup::State CanvasGroup::Combined(const Transform* element) {
    if (!element) return {};
    return Apply(element, Combined(element->parent()));
}

} // namespace Engine
