#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/screens/RoadmapLeagueItem.h"

namespace Engine {
class Transform;
}

namespace Tarvo::Velorun::UI {

// One column of the road map's zig-zag: a league sits in its upper slot (odd places) or its lower one.
class RoadMapLeagueItemHolder : public Engine::Behaviour {
public:
    // Hidden; items are rebuilt from its prefab (Engine::Instantiate), so it must come from one.
    Engine::Ref<RoadmapLeagueItem> itemTemplate;
    Engine::Ref<Engine::Transform> oddHolder;
    Engine::Ref<Engine::Transform> evenHolder;

    RoadmapLeagueItem* Item() const { return item.Get(); }
    RoadmapLeagueItem* SpawnItem(bool odd);

private:
    Engine::Ref<RoadmapLeagueItem> item;
};

} // namespace Tarvo::Velorun::UI
