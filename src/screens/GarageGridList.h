#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/core/Action.h"

#include <vector>

namespace Engine {
class RectTransform;
class ScrollRect;
}

namespace Tarvo::Velorun::UI {

class GarageItem;
class SelectableButton;

// The vertically scrolling grid of one garage page: spawns item buttons from a template, reports taps by
// item id, marks the selection and scrolls to an item.
class GarageGridList : public Engine::Behaviour {
public:
    Engine::Ref<GarageItem> itemTemplate;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::RectTransform> spawnPivot;
    // Shown while the grid is longer than its view.
    Engine::Ref<Engine::RectTransform> fade;
    std::vector<Engine::Ref<GarageItem>> SpawnedItems;
    Action<int> clickCallback;

    GarageItem* SpawnItemWithId(int id);
    void DeleteAllItems();
    void OnItemClick(SelectableButton* button);
    void SelectItem(int id);
    void SelectItemFake(int id);
    void RemoveNewFromItem(int id);
    void UnlockItem(int id);
    void RefreshFade();
    void ScrollToItem(int id, float duration, Action<> onFinish);
    // The first spawned item with that id; null when there is none.
    GarageItem* FindItem(int id) const;

private:
    Engine::Coroutine scrollRoutine;
};

} // namespace Tarvo::Velorun::UI
