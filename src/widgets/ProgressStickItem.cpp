/*
 * Draws a cell's state by switching groups of objects, turning the chosen state's group on and the
 * others off.
 */
#include "src/widgets/ProgressStickItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::UI {
namespace {

void SetVisible(const std::vector<Engine::Ref<Engine::RectTransform>>& objects, bool visible) {
    for (const auto& object : objects)
        if (object) object->gameObject()->SetActive(visible);
}

} // namespace

void ProgressStickItem::SetState(State state) {
    current = state;
    // The groups are applied in turn, so a later one wins for a shared object: listed under both
    // Fill and Lock, it would be hidden in Fill.
    SetVisible(emptyState, state == State::Empty);
    SetVisible(fillState, state == State::Fill);
    SetVisible(highlightState, state == State::Highlight);
    SetVisible(lockState, state == State::Lock);
}

} // namespace Tarvo::Velorun::UI
