#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/core/GameEvent.h"
#include "src/progression/CarUpgradePrize.h"

namespace Engine {
class Text;
}

namespace Tarvo::Velorun::UI::UpgradeScreen {

// A prize shown over the cell of the upgrade row where it is paid out.
class PrizeBuble : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> valueTxt;
    // Seconds of real time between the pay-out effect and the bubble's end.
    float destroyDelay = 1.0f;
    // Bound by the scene to the pay-out effect.
    Events::GameEvent<> onDestroy;

    const CarUpgradePrize& Prize() const { return prize; }

    void BindPrize(const CarUpgradePrize& value);
    // The pay-out effect now, the bubble's object gone destroyDelay later.
    void SelfDestroyWithEffect();

private:
    CarUpgradePrize prize;
};

} // namespace Tarvo::Velorun::UI::UpgradeScreen
