#pragma once

#include "src/core/Action.h"
#include "src/progression/CarNeon.h"
#include "src/progression/CarSkin.h"
#include "src/progression/CarTire.h"
#include "src/render_scenes/RenderScene.h"

#include <optional>
#include <vector>

namespace Tarvo::Velorun {

class CarVisualConfigurator;

// The cars offer: a row of car slots, all dressed alike.
class ShopRenderScene : public RenderScene {
public:
    // Worn by every shown car where set.
    std::optional<CarSkin> skin;
    std::optional<CarTire> tire;
    std::optional<CarNeon> neon;
    // The car slots, left to right.
    std::vector<Engine::Ref<CarVisualConfigurator>> cars;
    // Wired to the purchase animation of the slot.
    Action<int> onPurchaseWithIndex;

    // Slot i shows tier 0 of carIds[i], as far as both lists go. A car missing from the bank (logged) leaves
    // its slot as it was.
    void SetCars(const std::vector<int>& carIds);
    void PlayPurchaseCar(int carIndex);
};

} // namespace Tarvo::Velorun
