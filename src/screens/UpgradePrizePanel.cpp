/*
 * Places prize bubbles over the cells of a progress row and takes them away again. SpawnPrizes
 * clears the old bubbles, matches prizes to cells and lets SpawnBuble copy the template for the
 * prize type. The list spawnedBubles holds what DeleteAll will destroy, so a bubble that is paying
 * out has to leave it first.
 */
#include "src/screens/UpgradePrizePanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/ProgressStickBar.h"
#include "src/widgets/ProgressStickItem.h"

#include <algorithm>
#include <string>

namespace Tarvo::Velorun::UI::UpgradeScreen {

void UpgradePrizePanel::SpawnPrizes(ProgressStickBar* bar, std::vector<CarUpgradePrize>& upgradePrizes, int lastCell) {
    DeleteAll();
    // The cells must stand where they are drawn before bubbles are put over them.
    Engine::Canvas::ForceUpdateCanvases();
    // Done before the bar check, so the caller's list comes back reversed even without a bar.
    std::reverse(upgradePrizes.begin(), upgradePrizes.end());
    if (!bar) return;
    // The row keeps cells of longer earlier rows hidden past its end; those are not places for a prize.
    const int cells = std::min(lastCell, static_cast<int>(bar->SpawnedItems().size()));
    for (const CarUpgradePrize& prize : upgradePrizes) {
        // Cells count from 1, the items from 0: StageIndex 3 takes item 2. With lastCell 12 and 10
        // items, a last-stage prize asks for cell 12, fails the range test and is skipped.
        const int cell = prize.LastStage ? lastCell : prize.StageIndex;
        ProgressStickItem* item = cell >= 1 && cell <= cells ? bar->SpawnedItems()[static_cast<size_t>(cell - 1)].Get() : nullptr;
        if (!item) {
            Engine::Debug::LogError("UpgradePrizePanel: no cell " + std::to_string(cell) + " of " + std::to_string(cells) +
                                    " for a prize; it is not shown");
            continue;
        }
        SpawnBuble(prize, item);
    }
}

void UpgradePrizePanel::SpawnBuble(const CarUpgradePrize& prize, ProgressStickItem* parentItem) {
    const auto pair = std::find_if(bubleTemplatePairs.begin(), bubleTemplatePairs.end(),
                                   [&prize](const BubleTemplateTypePair& p) { return p.Type == prize.Type && p.Template; });
    if (pair == bubleTemplatePairs.end() || !parentItem) {
        Engine::Debug::LogError("UpgradePrizePanel: no bubble for prize type " + std::to_string(static_cast<int>(prize.Type)));
        return;
    }
    // Made under its cell first to take its place from there, then moved to the common parent
    // below.
    Engine::GameObject* made = Engine::Instantiate(pair->Template->gameObject(), parentItem->transform());
    auto* bubble = made ? made->GetComponent<PrizeBuble>() : nullptr;
    if (!bubble) {
        Engine::Debug::LogError("UpgradePrizePanel: its bubble template makes no PrizeBuble");
        if (made) Engine::World::DestroyImmediate(made);
        return;
    }
    made->SetActive(true);
    made->transform()->SetParent(parent ? parent.Get() : transform(), true);
    bubble->BindPrize(prize);
    spawnedBubles.emplace_back(bubble);
}

bool UpgradePrizePanel::PlayPrizeRecieveFor(const CarUpgradePrize& prize, PrizeBuble*& prizeBuble) {
    prizeBuble = nullptr;
    const auto found = std::find_if(spawnedBubles.begin(), spawnedBubles.end(),
                                    [&prize](const Engine::Ref<PrizeBuble>& b) { return b && b->Prize() == prize; });
    if (found == spawnedBubles.end()) return false;
    // Read before the erase, which invalidates the iterator. Once out of the list, the bubble can
    // play its effect to the end although a later SpawnPrizes calls DeleteAll.
    prizeBuble = found->Get();
    spawnedBubles.erase(found);
    prizeBuble->SelfDestroyWithEffect();
    return true;
}

void UpgradePrizePanel::DeleteAll() {
    for (const auto& bubble : spawnedBubles)
        if (bubble) Engine::World::DestroyImmediate(bubble->gameObject());
    spawnedBubles.clear();
}

} // namespace Tarvo::Velorun::UI::UpgradeScreen
