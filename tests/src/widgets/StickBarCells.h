/*
 * Builds the stick bar that the widget tests share: a cell prefab with child objects for each
 * state, a row to hold the cells, and a hidden instance of the prefab as the bar's template. With
 * a null parent the row stands on its own, outside any canvas.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/ProgressStickBar.h"

#include <memory>
#include <optional>
#include <string>

namespace WidgetsTest {

// A cell with one child object per state, named after it, under a bar whose template is a hidden copy.
inline Tarvo::Velorun::UI::ProgressStickBar* MakeStickBar(Engine::Transform* parent) {
    using Tarvo::Velorun::UI::ProgressStickItem;
    auto cellPrefab = std::make_shared<Engine::Prefab>(
        [](const Engine::Prefab&) {
            auto* cell = Engine::GameObject::Create("Cell")->AddComponent<Engine::RectTransform>();
            auto* item = cell->gameObject()->AddComponent<ProgressStickItem>();
            auto state = [&](const char* name) {
                auto* rt = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
                rt->SetParent(cell, false);
                return Engine::Ref<Engine::RectTransform>(rt);
            };
            item->emptyState = {state("Empty")};
            item->fillState = {state("Fill")};
            item->highlightState = {state("Highlight")};
            // Two objects for one state, so a test can see that a state switches its whole list
            // and not just the first entry.
            item->lockState = {state("Lock"), state("LockIcon")};
            // Has to come after the four lists are filled, since they hold the objects that the
            // state shows or hides.
            item->SetState(ProgressStickItem::State::Empty);
            return cell->gameObject();
        },
        std::nullopt);
    auto* row = Engine::GameObject::Create("Row")->AddComponent<Engine::RectTransform>();
    row->SetParent(parent, false);
    auto* bar = row->gameObject()->AddComponent<Tarvo::Velorun::UI::ProgressStickBar>();
    // The template lives under the same row as the cells but is not one of the bar's spawned
    // items, so the row has one child more than the bar has cells.
    Engine::GameObject* hidden = Engine::Instantiate(cellPrefab, row);
    hidden->SetActive(false);
    bar->itemTemplate = hidden->GetComponent<ProgressStickItem>();
    bar->itemParent = row;
    return bar;
}

} // namespace WidgetsTest
