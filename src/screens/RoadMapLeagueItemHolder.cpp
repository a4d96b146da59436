/*
 * Builds a league item from a template inside one of two slots and remembers it for Item().
 */
#include "src/screens/RoadMapLeagueItemHolder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"

namespace Tarvo::Velorun::UI {

RoadmapLeagueItem* RoadMapLeagueItemHolder::SpawnItem(bool odd) {
    if (!itemTemplate) {
        Engine::Debug::LogError("RoadMapLeagueItemHolder '" + gameObject()->name() + "' has no item template");
        return nullptr;
    }
    // A missing slot falls back to the holder's own transform, so the item still appears.
    Engine::Transform* slot = odd ? oddHolder.Get() : evenHolder.Get();
    Engine::GameObject* made = Engine::Instantiate(itemTemplate->gameObject(), slot ? slot : transform());
    if (!made) return nullptr;
    // The template is kept hidden, so the copy has to be switched on.
    made->SetActive(true);
    item = made->GetComponent<RoadmapLeagueItem>();
    return item.Get();
}

} // namespace Tarvo::Velorun::UI
