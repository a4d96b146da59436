/*
 * Dresses the upgrade screen's car and passes signals between the screen and the scene's
 * animation. PlayUpgradeTier stores two callbacks and raises the start event; the animation then
 * reports the swap, the parking and the end through the three OnCar methods, which run the stored
 * callbacks and raise the matching events.
 */
#include "src/render_scenes/PitStopRenderScene.h"

#include "src/cars/CarVisualConfigurator.h"
#include "src/level/Constants.h"
#include "src/progression/CarBank.h"
#include "src/progression/CarLook.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "src/render_scenes/PreviewCarDressing.h"

#include <utility>

namespace Tarvo::Velorun {

void PitStopRenderScene::SetCar(int carId, int carTier) {
    const CarTier* tier = CarBank::Instance().GetCarTier(carId, carTier);
    if (!car || !tier) return;
    const CarLook selected = CarLook::Selected();
    PreviewCarDressing::Dress(*car, *tier, CarSkinsBank::Instance().GetItemT(selected.skinId),
                              CarTiresBank::Instance().GetItemT(selected.tireId),
                              CarNeonsBank::Instance().GetItemT(selected.neonId), Constants::PitstopSceneLayer());
}

void PitStopRenderScene::PlayUpgradeSpec() { onUpgradeSpec(); }

void PitStopRenderScene::PlayUpgradeTier(Action<> onCarReplace, Action<> onFinish) {
    // Both callbacks are stored before the start event, since a listener may report back from
    // within it. A second call before the end replaces those still waiting.
    carReplaceCallback = std::move(onCarReplace);
    levelUpFinishCallback = std::move(onFinish);
    onUpgradeTierStart();
}

void PitStopRenderScene::OnCarReplce() {
    // The callback is taken out of its field before it runs, so it runs once per tier-up, and a
    // new one set from inside it is not wiped afterwards. It runs before the event, so listeners
    // come after the caller's own swap.
    std::exchange(carReplaceCallback, nullptr)();
    onUpgradeTierReplace();
}

void PitStopRenderScene::OnCarParkBack() { onUpgradeTierParkBack(); }

void PitStopRenderScene::OnCarLevelUpFinish() {
    // Emptied first for the same reason: the finish callback may itself start the next tier-up.
    std::exchange(levelUpFinishCallback, nullptr)();
    onUpgradeTierFinish();
}

} // namespace Tarvo::Velorun
