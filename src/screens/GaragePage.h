#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "src/core/Action.h"

#include <string>

namespace Tarvo::Velorun {
class UnlockedItemData;
}

namespace Tarvo::Velorun::UI {

class GarageGridList;

// One garage category: a grid of its catalogue's items, marked from the profile, with one item selected.
// Selecting an owned item selects it in the profile (saved at once); any selected item is reported to
// OnSelect for the preview.
class GaragePage : public Engine::Behaviour {
public:
    static constexpr float FadeRefreshDelay = 0.01f;

    // Set by the garage; replaced, not combined.
    Action<int> OnSelect;
    Engine::Ref<GarageGridList> gridList;

    int SelectedId() const { return selectedId; }

    // The profile's record of this category; null before a profile is loaded.
    virtual UnlockedItemData* ItemData() const = 0;
    virtual void RebuildAll();
    virtual void RefreshAll();
    virtual void RefreshStatusAll();
    // The profile's selection.
    virtual void SelectDefault();
    // Nothing when the item is already selected.
    virtual void SelectItem(int id);
    virtual void SelectItemForced(int id);
    // Draws only that item as selected; no state changes.
    virtual void FakeSelection(int id);
    virtual void RefreshStatus(int id);
    virtual void SpawnAllItems() = 0;

protected:
    void OnEnable() override;
    // Spawns the catalogue item unless the garage lists only owned items and it is not owned. A missing
    // icon is logged and drawn as fallbackSprite.
    void SpawnListedItem(int id, const std::string& icon, Engine::Color iconColor, const char* fallbackSprite);

private:
    Engine::Routine RefreshFadeLater();

    int selectedId = 1;
};

} // namespace Tarvo::Velorun::UI
