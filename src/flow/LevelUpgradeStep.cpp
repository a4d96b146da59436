/*
 * Shows the upgrade screen for an upgradable car, or goes directly to the shop when there is none.
 */
#include "src/flow/Level.h"

#include "src/core/CoroutinesHolder.h"
#include "src/flow/ScreenChange.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/screens/UpgradeScreenUI.h"

namespace Tarvo::Velorun {
namespace {

// Real seconds between a car left with upgrades to buy and the boss step.
constexpr float DelayBeforeBossStep = 0.5f;

} // namespace

void Level::ShowUpgradeUI() {
    int carId = 0;
    if (!UpgradeCarHelper::AnyUpgradableCar(carId)) {
        ShowShopUI();
        return;
    }
    // Remembered because the finish callback carries no arguments, and the next step depends on
    // this car's state.
    upgradeCarId = carId;
    auto parameters = std::make_shared<UI::UpgradeScreenUI::Parameters>();
    parameters->carId = carId;
    parameters->onFinish = Later(&Level::OnUpgradeUIFinished);
    Flow::ChangeScreen<UI::UpgradeScreenUI>(std::move(parameters));
}

// A car with nothing left to upgrade leads to the shop offer; one with upgrades remaining skips
// the shop and goes to the boss step.
void Level::OnUpgradeUIFinished() {
    if (UpgradeCarHelper::IsCarFullUpgraded(upgradeCarId)) {
        ShowShopUI();
        return;
    }
    CoroutinesHolder::CallActionAfterDelay(Later(&Level::ShowBossUnlockUI), DelayBeforeBossStep);
}

} // namespace Tarvo::Velorun
