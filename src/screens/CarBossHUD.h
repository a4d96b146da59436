#pragma once

#include "src/screens/CarHUDBase.h"

namespace Engine {
class Image;
}

namespace Tarvo::Velorun::UI {

// The boss's portrait over the boss's car.
class CarBossHUD : public CarHUDBase {
public:
    // Shown when the current boss's avatar cannot be loaded.
    static constexpr const char* FallbackAvatar = "UI/Sprites/IconCrown";

    Engine::Ref<Engine::Image> bossImg;

    void OnBind(CarActor* car) override;
    void OnUnbind(CarActor* car) override;
};

} // namespace Tarvo::Velorun::UI
