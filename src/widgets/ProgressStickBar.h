#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/widgets/ProgressStickItem.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// A row of cells showing `current` of `max`. Cells are copies of the template under itemParent, made
// only as the row first needs them and kept for later values; a row shorter than before hides the rest.
class ProgressStickBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> itemParent;
    // Hidden; cells are rebuilt from its prefab (Engine::Instantiate), so it must come from one.
    Engine::Ref<ProgressStickItem> itemTemplate;

    const std::vector<Engine::Ref<ProgressStickItem>>& SpawnedItems() const { return spawnedItems; }

    // Cells 0..max-1 shown, the first `current` of them filled, the others empty.
    void SetValue(int current, int max);
    // Cell number `value`, counted from 1, takes the highlight.
    void HighlightValue(int value);
    void LockAll();
    // Destroys every cell at once.
    void ClearAll();

private:
    ProgressStickItem* SpawnItem();

    std::vector<Engine::Ref<ProgressStickItem>> spawnedItems;
};

} // namespace Tarvo::Velorun::UI
