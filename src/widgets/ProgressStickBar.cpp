/*
 * Shows a count as a row of cells that grows on demand. SetValue spawns what is lacking, then sets
 * the visibility and state of each cell; HighlightValue and LockAll repaint cells that already
 * exist, so they come after it. The cell list is the shared state, and its order is the order of
 * the row.
 */
#include "src/widgets/ProgressStickBar.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace Tarvo::Velorun::UI {

void ProgressStickBar::SetValue(int current, int max) {
    // The row only grows here: with 5 cells, a max of 3 hides two, and a later max of 7 spawns two
    // more.
    while (static_cast<int>(spawnedItems.size()) < max) {
        // A template that makes no cell leaves the row short, reported once per value.
        if (!SpawnItem()) break;
    }
    for (size_t i = 0; i < spawnedItems.size(); ++i) {
        ProgressStickItem* item = spawnedItems[i].Get();
        if (!item) continue;
        const int index = static_cast<int>(i);
        item->gameObject()->SetActive(index < max);
        // Hidden cells get a state too, and an earlier highlight or lock is overwritten.
        item->SetState(index < current ? ProgressStickItem::State::Fill : ProgressStickItem::State::Empty);
    }
}

ProgressStickItem* ProgressStickBar::SpawnItem() {
    const std::string context = "ProgressStickBar on '" + gameObject()->name() + "': ";
    if (!itemTemplate) {
        Engine::Debug::LogError(context + "no cell template to copy");
        return nullptr;
    }
    // Without an itemParent the copies go under this object's own transform.
    Engine::GameObject* made = Engine::Instantiate(itemTemplate->gameObject(), itemParent ? itemParent.Get() : transform());
    if (!made) return nullptr;
    auto* item = made->GetComponent<ProgressStickItem>();
    if (!item) {
        Engine::Debug::LogError(context + "its cell template makes no ProgressStickItem");
        // The copy already exists by now, so it is destroyed rather than left as a stray child
        // outside the list.
        Engine::World::DestroyImmediate(made);
        return nullptr;
    }
    spawnedItems.emplace_back(item);
    return item;
}

void ProgressStickBar::HighlightValue(int value) {
    // The range tests come first so that the lookup after them never indexes outside the list.
    // Value 3 means index 2.
    if (value < 1 || value > static_cast<int>(spawnedItems.size()) || !spawnedItems[static_cast<size_t>(value - 1)]) {
        Engine::Debug::LogError("ProgressStickBar on '" + gameObject()->name() + "': no cell " + std::to_string(value) +
                                " to highlight");
        return;
    }
    spawnedItems[static_cast<size_t>(value - 1)]->SetState(ProgressStickItem::State::Highlight);
}

void ProgressStickBar::LockAll() {
    for (const auto& item : spawnedItems)
        if (item) item->SetState(ProgressStickItem::State::Lock);
}

void ProgressStickBar::ClearAll() {
    for (const auto& item : spawnedItems)
        if (item) Engine::World::DestroyImmediate(item->gameObject());
    // Dropping the emptied references makes the next SetValue spawn the row from nothing.
    spawnedItems.clear();
}

} // namespace Tarvo::Velorun::UI
