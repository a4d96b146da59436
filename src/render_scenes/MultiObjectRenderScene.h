#pragma once

#include "src/render_scenes/RenderScene.h"

#include <vector>

namespace Tarvo::Velorun {

class SingleObjectRenderScene;

// A render scene holding many single-object sub-scenes side by side (the garage grid: one per item, each
// with its own camera and texture).
class MultiObjectRenderScene : public RenderScene {
public:
    // World units between neighbouring sub-scenes.
    static constexpr float SeedStep = 100.0f;

    // Set before creating sub-scenes; an object made from a prefab.
    Engine::Ref<SingleObjectRenderScene> SubSceneTemplate;

    const std::vector<Engine::Ref<SingleObjectRenderScene>>& SpawnedScenes() const { return m_SpawnedScenes; }

    // A copy of the template under this scene, at the template's pose moved along world right by
    // (sub-scene count + 1) x SeedStep, so no two sub-scenes see each other. Null (logged) without a template.
    SingleObjectRenderScene* CreateSubScene();

private:
    std::vector<Engine::Ref<SingleObjectRenderScene>> m_SpawnedScenes;
};

} // namespace Tarvo::Velorun
