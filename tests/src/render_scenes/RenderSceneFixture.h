/*
 * Gives the render scene tests a small stage to load and a view into the loaders' shared state.
 * SetUp registers two scenes, one with a stage and one without, as functions that build their
 * objects. Tests make loaders with AddLoader, run frames, and then use LoadedScenesNamed and Entry
 * to see how many copies are loaded and how their users are counted.
 */
#pragma once

#include "src/level/GameLayers.h"
#include "src/render_scenes/RenderScene.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include <string>

namespace RenderSceneTests {

using Tarvo::Velorun::RenderScene;
using Tarvo::Velorun::RenderSceneLoader;

// A game fixture with the game's layers and a small render scene to load: a plain root, the stage root
// (RenderScene, a camera and a light below it) and another plain root, all at the origin.
class RenderSceneFixture : public TestSupport::GameFixture {
protected:
    static constexpr const char* TestScene = "TestRenderStage";
    // The loader cuts folder and extension off, so this path leads to the scene registered as
    // TestScene.
    static constexpr const char* TestScenePath = "Scenes/Render/TestRenderStage.scene";
    static constexpr const char* SceneWithoutStage = "TestSceneWithoutStage";

    void SetUp() override {
        GameFixture::SetUp();
        Tarvo::Velorun::GameLayers::Register();
        Engine::SceneManager::RegisterScene(TestScene, [](Engine::Scene&) {
            // The roots keep their order of creation: Before, Stage, After. The seed test reads
            // them by index, so a new root here would break it.
            Engine::GameObject::Create("Before");
            Engine::GameObject* stage = Engine::GameObject::Create("Stage");
            // Each object is hung below the stage right away, which keeps the scene at three
            // roots.
            const auto child = [stage](const char* name) {
                Engine::GameObject* object = Engine::GameObject::Create(name);
                object->transform()->SetParent(stage->transform(), false);
                return object;
            };
            child("Camera")->AddComponent<Engine::Camera>();
            child("Light")->AddComponent<Engine::Light>();
            stage->AddComponent<RenderScene>();
            Engine::GameObject::Create("After");
        });
        // This scene loads, but the search for a stage in it must fail.
        Engine::SceneManager::RegisterScene(SceneWithoutStage, [](Engine::Scene&) { Engine::GameObject::Create("Nothing"); });
    }
    void TearDown() override {
        GameFixture::TearDown();
        // Layer names and collision settings are global and would otherwise carry over into the
        // next test.
        Engine::LayerMask::ResetNames();
        Engine::Physics::ResetLayerCollisions();
    }

    RenderSceneLoader* AddLoader(const std::string& scenePath = TestScenePath, int seed = 0) {
        auto* loader = Engine::GameObject::Create("Screen")->AddComponent<RenderSceneLoader>();
        loader->Scene = {scenePath, seed};
        return loader;
    }

    // Copies loaded under different seeds share one name, so seeds 0, 1 and 3 count as 3.
    static int LoadedScenesNamed(const std::string& name) {
        int count = 0;
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
            if (Engine::SceneManager::GetSceneAt(i)->name() == name) ++count;
        return count;
    }

    // Null when the loaders hold no entry for the id. The entry belongs to the dictionary and may
    // go with an unload, so look it up again after each step and do not keep the pointer.
    static const RenderSceneLoader::SharedScene* Entry(const RenderSceneLoader::SceneId& id) {
        const auto it = RenderSceneLoader::SceneDict().find(id);
        return it == RenderSceneLoader::SceneDict().end() ? nullptr : it->second.get();
    }
};

} // namespace RenderSceneTests
