/*
 * Thins out the billboard templates before the base class gets to use them.
 */
#include "src/screens/PlayerCarHUDSpawner.h"

#include "src/core/GlobalGameParameters.h"
#include "src/screens/CarPlaceHUD.h"

#include <vector>

namespace Tarvo::Velorun::UI {

void PlayerCarHUDSpawner::OnEnable() {
    if (!GlobalGameParameters::Instance().ShowPlayerPlaceHud)
        std::erase_if(carHudTemplates, [](const Engine::Ref<CarHUDBase>& billboardTemplate) {
            // An empty reference casts to null as well, so it stays in the list.
            return dynamic_cast<const CarPlaceHUD*>(billboardTemplate.Get()) != nullptr;
        });
    // Last, so that the base starts from the templates that are left.
    CarHUDSpawner::OnEnable();
}

} // namespace Tarvo::Velorun::UI
