#include "src/render_scenes/SingleObjectRenderScene.h"

#include "engine/core/World.h"
#include "engine/resources/Prefab.h"

namespace Tarvo::Velorun {

Engine::GameObject* SingleObjectRenderScene::Spawn(const std::shared_ptr<Engine::Prefab>& objectTemplate) {
    if (Engine::GameObject* shown = m_SpawnedObject.Get()) {
        // Gone from the picture at once, though destroyed only at the end of the frame.
        shown->SetActive(false);
        Engine::World::Destroy(shown);
    }
    m_SpawnedObject = Engine::Instantiate(objectTemplate, Pivot ? Pivot.Get() : transform());
    return m_SpawnedObject.Get();
}

} // namespace Tarvo::Velorun
