/*
 * Checks a scene that shows one spawned object at a time on a pivot. Each test spawns from a
 * registered test prefab and follows what becomes of the object shown before. Replacement has two
 * steps: the old object is deactivated at once and destroyed at the end of the frame.
 */
#include "src/render_scenes/SingleObjectRenderScene.h"

#include "tests/engine/math/MathTestSupport.h"
#include "tests/src/render_scenes/RenderSceneFixture.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

namespace RenderSceneTests {
namespace {

using Engine::GameObject;
using Tarvo::Velorun::SingleObjectRenderScene;

class SingleObjectRenderSceneTest : public RenderSceneFixture {
protected:
    void SetUp() override {
        RenderSceneFixture::SetUp();
        // The factory creates a new object on each call, which lets the tests tell one instance
        // from the next.
        Engine::Resources::RegisterPrefab("Tests/Showpiece", [](const Engine::Prefab&) { return GameObject::Create("Showpiece"); });
        GameObject* stage = GameObject::Create("Stage");
        stage->transform()->SetPosition({10.0f, -50.0f, 0.0f});
        GameObject* pivot = GameObject::Create("Pivot");
        pivot->transform()->SetParent(stage->transform(), false);
        pivot->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
        scene = stage->AddComponent<SingleObjectRenderScene>();
        // Spawn parents the new object to this pivot, so it has to be set before the first spawn.
        scene->Pivot = pivot->transform();
    }

    GameObject* SpawnShowpiece() { return scene->Spawn(Engine::Resources::Load<Engine::Prefab>("Tests/Showpiece")); }

    SingleObjectRenderScene* scene = nullptr;
};

TEST_F(SingleObjectRenderSceneTest, SpawnShowsAFreshInstanceOnThePivot) {
    EXPECT_EQ(scene->SpawnedObject(), nullptr);
    GameObject* shown = SpawnShowpiece();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(scene->SpawnedObject(), shown);
    EXPECT_EQ(shown->transform()->parent(), scene->Pivot.Get());
    // The stage height of -50 plus the pivot's local 0.5 gives -49.5, so the object sits exactly
    // on the pivot.
    EXPECT_TRUE(MathTest::Near(shown->transform()->position(), {10.0f, -49.5f, 0.0f}));
}

TEST_F(SingleObjectRenderSceneTest, TheObjectShownBeforeLeavesThePictureAtOnceAndIsDestroyedAtTheEndOfTheFrame) {
    // Held through a Ref because it turns false once the object is destroyed, while a raw pointer
    // would dangle after the frame.
    Engine::Ref<GameObject> first = SpawnShowpiece();
    GameObject* second = SpawnShowpiece();
    EXPECT_NE(second, first.Get());
    EXPECT_EQ(scene->SpawnedObject(), second);
    // The old object still exists here but is inactive, so two objects are not shown together in
    // this frame.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->activeSelf());
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(scene->SpawnedObject(), second);
}

TEST_F(SingleObjectRenderSceneTest, NoTemplateIsLoggedAndShowsNothing) {
    Engine::Ref<GameObject> first = SpawnShowpiece();
    // A null template still clears the stage: the call logs an error, returns null and removes the
    // object shown before.
    EXPECT_EQ(scene->Spawn(nullptr), nullptr);
    EXPECT_TRUE(log->Contains("The prefab you want to instantiate is null"));
    EXPECT_EQ(scene->SpawnedObject(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(first);
}

} // namespace
} // namespace RenderSceneTests
