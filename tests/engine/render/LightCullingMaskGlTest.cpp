#include "engine/core/LayerMask.h"
#include "tests/engine/render/RenderScene.h"

namespace RenderTests {
namespace {

using Engine::Color;
using Engine::Vector3;

constexpr Color CubeColor{0.5f, 0.25f, 0.1f, 1.0f};
constexpr int StageLayer = 10;

// The fixture's light shines along +z onto the cubes' faces toward the camera; a stage light shines the
// other way for one layer only.
class LightCullingMask : public RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        stage = Engine::GameObject::Create("Stage light")->AddComponent<Engine::Light>();
        stage->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3::back()));
        stage->SetCullingMask(Engine::LayerMask(1u << StageLayer));
    }

    Engine::Light* stage = nullptr;
};

TEST_F(LightCullingMask, EachCubeIsLitByTheLightOfItsLayer) {
    AddCube({-1.2f, 0, 4}, CubeColor);
    AddCube({1.2f, 0, 4}, CubeColor, StageLayer);
    const auto image = Draw();
    const int y = TargetSize / 2;
    // Left of the centre: the sun's full light plus the ambient; right: the stage light hits the back face.
    EXPECT_TRUE(SameColor(image->GetPixel(TargetSize / 2 - 16, y), CubeColor * 1.1f));
    EXPECT_TRUE(SameColor(image->GetPixel(TargetSize / 2 + 16, y), CubeColor * 0.1f));
}

TEST_F(LightCullingMask, TheStageLayerFallsBackToTheSunWhenItsLightIsOff) {
    AddCube({0, 0, 3}, CubeColor, StageLayer);
    stage->SetEnabled(false);
    EXPECT_TRUE(SameColor(CentrePixel(), CubeColor * 1.1f));
}

} // namespace
} // namespace RenderTests
