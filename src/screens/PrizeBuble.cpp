#include "src/screens/PrizeBuble.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "src/core/CoroutinesHolder.h"

#include <string>

namespace Tarvo::Velorun::UI::UpgradeScreen {

void PrizeBuble::BindPrize(const CarUpgradePrize& value) {
    prize = value;
    if (valueTxt) valueTxt->SetText(std::to_string(prize.Amount));
}

void PrizeBuble::SelfDestroyWithEffect() {
    onDestroy.Invoke();
    // Timed apart from the bubble: it may be hidden with its window before the delay is up.
    CoroutinesHolder::CallActionAfterDelay(
        [bubble = Engine::Ref<Engine::GameObject>(gameObject())] {
            if (bubble) Engine::World::Destroy(bubble.Get());
        },
        destroyDelay);
}

} // namespace Tarvo::Velorun::UI::UpgradeScreen
