/*
 * Offers locked cars for sale between the upgrade step and the boss unlock, and is passed over
 * when there are none. After the offer the chain returns to the upgrade step if a car can be
 * upgraded, otherwise it goes on to the boss unlock after a pause.
 */
#include "src/flow/Level.h"

#include "src/core/CoroutinesHolder.h"
#include "src/core/The.h"
#include "src/flow/ScreenChange.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/screens/CarsOfferScreenUI.h"
#include "src/ui/UIController.h"

#include <memory>
#include <vector>

namespace Tarvo::Velorun {

void Level::ShowShopUI() {
    std::vector<int> offeredCars;
    if (!UnlockCommonHelper::AnyLockedCarsForShop(offeredCars)) {
        ShowBossUnlockUI();
        return;
    }
    // Still current while it hides: the controller would not show it again, and the chain would stop.
    const UI::UIController* controller = The::UIController();
    if (controller && controller->CurrentUI() && controller->CurrentUI() == controller->GetWindow<UI::CarsOfferScreenUI>()) {
        ShowBossUnlockUI();
        return;
    }
    auto parameters = std::make_shared<UI::CarsOfferScreenUI::Parameters>();
    parameters->offeredCars = std::move(offeredCars);
    parameters->onFinish = Later(&Level::OnShopUIFinished);
    Flow::ChangeScreen<UI::CarsOfferScreenUI>(std::move(parameters));
}

void Level::OnShopUIFinished() {
    int upgradableCarId = 0;
    // Checked before going back because the upgrade step, finding no upgradable car, would lead
    // straight to the shop again. The id it fills is not needed: ShowUpgradeUI looks the car up
    // itself.
    if (UpgradeCarHelper::AnyUpgradableCar(upgradableCarId)) {
        ShowUpgradeUI();
        return;
    }
    CoroutinesHolder::CallActionAfterDelay(Later(&Level::ShowBossUnlockUI), ShopToBossUnlockDelay);
}

} // namespace Tarvo::Velorun
