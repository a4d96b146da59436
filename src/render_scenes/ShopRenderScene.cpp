/*
 * Dresses the car slots from a list of ids, with one shared set of optional extras, and passes a
 * purchase on by slot index.
 */
#include "src/render_scenes/ShopRenderScene.h"

#include "src/cars/CarVisualConfigurator.h"
#include "src/level/Constants.h"
#include "src/progression/CarBank.h"
#include "src/render_scenes/PreviewCarDressing.h"

#include <algorithm>

namespace Tarvo::Velorun {

namespace {

template <class T>
const T* OrNull(const std::optional<T>& item) {
    return item ? &*item : nullptr;
}

} // namespace

void ShopRenderScene::SetCars(const std::vector<int>& carIds) {
    // The shorter list sets the limit: with 3 slots and 2 ids, slots 0 and 1 are dressed and slot
    // 2 keeps its look.
    const size_t count = std::min(cars.size(), carIds.size());
    for (size_t i = 0; i < count; ++i) {
        CarVisualConfigurator* slot = cars[i].Get();
        const CarTier* tier = CarBank::Instance().GetCarTier(carIds[i], 0);
        if (!slot || !tier) continue;
        PreviewCarDressing::Dress(*slot, *tier, OrNull(skin), OrNull(tire), OrNull(neon), Constants::PitstopSceneLayer());
    }
}

void ShopRenderScene::PlayPurchaseCar(int carIndex) { onPurchaseWithIndex(carIndex); }

} // namespace Tarvo::Velorun
