#pragma once

#include "src/render_scenes/RenderScene.h"

#include "engine/core/Transform.h"

#include <memory>

namespace Engine {
class Prefab;
}

namespace Tarvo::Velorun {

// A render scene that shows one object on its pivot (a car on the stage).
class SingleObjectRenderScene : public RenderScene {
public:
    // Parent of the shown object.
    Engine::Ref<Engine::Transform> Pivot;
    // A flat shadow under the object.
    Engine::Ref<Engine::GameObject> FakeShadow;

    Engine::GameObject* SpawnedObject() const { return m_SpawnedObject.Get(); }

    // Shows a fresh instance of the template under the pivot instead of the object shown now, which is
    // destroyed. Null (logged) when nothing could be built.
    Engine::GameObject* Spawn(const std::shared_ptr<Engine::Prefab>& objectTemplate);

private:
    Engine::Ref<Engine::GameObject> m_SpawnedObject;
};

} // namespace Tarvo::Velorun
