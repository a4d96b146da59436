#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/progression/CarUpgradePrize.h"
#include "src/screens/PrizeBuble.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {
class ProgressStickBar;
class ProgressStickItem;
}

namespace Tarvo::Velorun::UI::UpgradeScreen {

// The prize bubbles over the cells of a car's upgrade row, one per prize still to come.
class UpgradePrizePanel : public Engine::Behaviour {
public:
    struct BubleTemplateTypePair {
        CarUpgradePrize::PrizeType Type = CarUpgradePrize::PrizeType::XP;
        // Hidden; bubbles are copies of it (Engine::Instantiate), so it must come from a prefab.
        Engine::Ref<PrizeBuble> Template;
    };

    // Where the bubbles live, above the row so they are not laid out with its cells.
    Engine::Ref<Engine::RectTransform> parent;
    std::vector<BubleTemplateTypePair> bubleTemplatePairs;

    const std::vector<Engine::Ref<PrizeBuble>>& SpawnedBubles() const { return spawnedBubles; }

    // Replaces the bubbles: reverses the list in place, then puts each prize over its cell of the row whose
    // last cell is number lastCell (a last-stage prize goes there). A prize whose cell is not in the row is
    // logged and left out.
    void SpawnPrizes(ProgressStickBar* bar, std::vector<CarUpgradePrize>& upgradePrizes, int lastCell);
    void SpawnBuble(const CarUpgradePrize& prize, ProgressStickItem* parentItem);
    // The first bubble showing an equal prize plays its pay-out and leaves the list; false when none does.
    bool PlayPrizeRecieveFor(const CarUpgradePrize& prize, PrizeBuble*& prizeBuble);
    void DeleteAll();

private:
    std::vector<Engine::Ref<PrizeBuble>> spawnedBubles;
};

} // namespace Tarvo::Velorun::UI::UpgradeScreen
