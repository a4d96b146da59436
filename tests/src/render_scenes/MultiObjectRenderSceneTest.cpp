/*
 * Checks how a grid scene copies its sub-scene template: where each copy stands, what it is
 * parented to and that it is listed. The fixture registers a prefab and puts one inactive instance
 * of it under the grid as the template. Each CreateSubScene call adds a copy to the spawned list,
 * and the copy's place follows from how many are there already.
 */
#include "src/render_scenes/MultiObjectRenderScene.h"

#include "src/render_scenes/SingleObjectRenderScene.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/src/render_scenes/RenderSceneFixture.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

namespace RenderSceneTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Tarvo::Velorun::MultiObjectRenderScene;
using Tarvo::Velorun::SingleObjectRenderScene;

// Off zero on every axis, so a copy placed from the origin instead of from the template misses the
// expected point.
constexpr Vector3 TemplatePosition{5.0f, -30.0f, 2.0f};

class MultiObjectRenderSceneTest : public RenderSceneFixture {
protected:
    void SetUp() override {
        RenderSceneFixture::SetUp();
        Engine::Resources::RegisterPrefab("Tests/GridItem", [](const Engine::Prefab&) {
            GameObject* item = GameObject::Create("GridItem");
            item->AddComponent<SingleObjectRenderScene>();
            return item;
        });
        scene = GameObject::Create("Grid")->AddComponent<MultiObjectRenderScene>();
        GameObject* item = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>("Tests/GridItem"), scene->transform());
        item->transform()->SetPosition(TemplatePosition);
        // The copies take over this inactive state, and CreateSubScene does not switch them on;
        // whoever wants one shown has to activate it.
        item->SetActive(false);
        scene->SubSceneTemplate = item->GetComponent<SingleObjectRenderScene>();
    }

    MultiObjectRenderScene* scene = nullptr;
};

TEST_F(MultiObjectRenderSceneTest, EachSubSceneStandsFurtherRightThanTheOneBefore) {
    for (int count = 1; count <= 3; ++count) {
        SingleObjectRenderScene* sub = scene->CreateSubScene();
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(scene->SpawnedScenes().size(), static_cast<size_t>(count));
        EXPECT_EQ(scene->SpawnedScenes().back().Get(), sub);
        EXPECT_EQ(sub->transform()->parent(), scene->transform());
        EXPECT_NE(sub, scene->SubSceneTemplate.Get());
        // With two sub-scenes made, the third stands (3 + 1) x 100 to the right of the template.
        const Vector3 expected = TemplatePosition + Vector3::right() * (100.0f * static_cast<float>(count + 1));
        // For the first copy x is 5 + 200 = 205, for the third 5 + 400 = 405; y and z stay at -30
        // and 2.
        EXPECT_TRUE(MathTest::Near(sub->transform()->position(), expected)) << count;
        EXPECT_FALSE(sub->gameObject()->activeSelf()) << "a copy starts as its template";
    }
}

TEST_F(MultiObjectRenderSceneTest, WithoutATemplateNothingIsMade) {
    scene->SubSceneTemplate = nullptr;
    // A missing template gives null and a log message, so callers have to check the result.
    EXPECT_EQ(scene->CreateSubScene(), nullptr);
    EXPECT_TRUE(log->Contains("has no sub-scene template"));
    EXPECT_TRUE(scene->SpawnedScenes().empty());
}

} // namespace
} // namespace RenderSceneTests
