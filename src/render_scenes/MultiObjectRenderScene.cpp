/*
 * Builds sub-scenes by copying the template object, checks that the copy has the right component,
 * and places it in a row along world right. The list of spawned scenes doubles as the counter for
 * the next free place.
 */
#include "src/render_scenes/MultiObjectRenderScene.h"

#include "src/render_scenes/SingleObjectRenderScene.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"

namespace Tarvo::Velorun {

SingleObjectRenderScene* MultiObjectRenderScene::CreateSubScene() {
    if (!SubSceneTemplate) {
        Engine::Debug::LogError("MultiObjectRenderScene '" + gameObject()->name() + "' has no sub-scene template");
        return nullptr;
    }
    const Engine::GameObject* original = SubSceneTemplate->gameObject();
    Engine::GameObject* copy = Engine::Instantiate(original, transform());
    auto* subScene = copy ? copy->GetComponent<SingleObjectRenderScene>() : nullptr;
    if (!subScene) {
        Engine::Debug::LogError("The sub-scene template of '" + gameObject()->name() + "' builds no SingleObjectRenderScene");
        // Removes the useless copy at once, so that no stray child stays under this scene.
        if (copy) Engine::DestroyImmediate(copy);
        return nullptr;
    }
    // Entries are not taken out again, so a destroyed sub-scene's place is not reused and later
    // copies can't land on a live one.
    m_SpawnedScenes.emplace_back(subScene);
    // The new copy is already counted here: the first gets (1 + 1) x 100 = 200 units, the second
    // 300.
    const float offset = static_cast<float>(m_SpawnedScenes.size() + 1) * SeedStep;
    copy->transform()->SetPositionAndRotation(original->transform()->position() + Engine::Vector3::right() * offset,
                                              original->transform()->rotation());
    copy->SetActive(original->activeSelf());
    return subScene;
}

} // namespace Tarvo::Velorun
