/*
 * Copies billboard templates onto the shared canvas for one car and looks after the copies until
 * it is disabled. The car is resolved on waking, enabling fills the list of copies, and disabling
 * empties it, so the next enable starts afresh.
 */
#include "src/screens/CarHUDSpawner.h"

#include "src/cars/CarActor.h"
#include "src/screens/CarHUDBase.h"
#include "src/screens/CarHUDCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::UI {

void CarHUDSpawner::Awake() {
    if (!targetCar) targetCar = gameObject()->GetComponentInParent<CarActor>();
}

void CarHUDSpawner::OnEnable() {
    if (carHudTemplates.empty()) return;
    CarHUDCanvas* canvas = CarHUDCanvas::Instance();
    if (!canvas) return;
    for (const Engine::Ref<CarHUDBase>& billboardTemplate : carHudTemplates) {
        if (!billboardTemplate) continue;
        // The copy hangs under the canvas, not under this object, so OnDisable has to find it
        // through the list.
        Engine::GameObject* copy = Engine::Instantiate(billboardTemplate->gameObject(), canvas->BillboardsLayer());
        CarHUDBase* billboard = copy ? copy->GetComponent<CarHUDBase>() : nullptr;
        if (!billboard) continue;
        billboard->BindToCar(targetCar.Get());
        spawnedCarHuds.emplace_back(billboard);
    }
}

void CarHUDSpawner::OnDisable() {
    for (const Engine::Ref<CarHUDBase>& spawned : spawnedCarHuds) {
        CarHUDBase* billboard = spawned.Get();
        if (!billboard) continue;
        // Unbound before it is destroyed, so the subclass hook still receives its car.
        billboard->Unbind();
        Engine::Destroy(billboard->gameObject());
    }
    spawnedCarHuds.clear();
}

void CarHUDSpawner::ToggleCarHUDsVisibility(bool enable) {
    // Reaches just the copies that exist now; those made at the next enable do not remember the
    // switch.
    for (const Engine::Ref<CarHUDBase>& spawned : spawnedCarHuds)
        if (CarHUDBase* billboard = spawned.Get()) billboard->gameObject()->SetActive(enable);
}

} // namespace Tarvo::Velorun::UI
