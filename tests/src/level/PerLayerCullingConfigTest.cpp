/*
 * Applies a PerLayerCullingConfig to a real camera on the headless engine and reads the outcome
 * back from that camera. The cases show how a layer's own distance, the default distance and the
 * multiplier combine, how values under the near plane are corrected inside the config itself, and
 * how a layer left at zero falls back to the far plane. SetUp makes a new camera for each test, so
 * no settings carry over.
 */
#include "src/level/PerLayerCullingConfig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::Velorun::PerLayerCullingConfig;

class PerLayerCullingConfigTest : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        // The lower limit for cull distances in these tests: values under 0.5 come out as 0.51.
        camera->SetNearClipPlane(0.5f);
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(PerLayerCullingConfigTest, MarkedLayersGetTheDefaultAndLayersAtZeroUseTheFarPlane) {
    PerLayerCullingConfig config;
    config.farClipPlane = 300.0f;
    config.DefaultCullDistance = 120.0f;
    config.DistanceMultiplier = 2.0f;
    config.layerCullSpherical = true;
    config.useDefaultCullDistance[3] = true;
    config.layerCullDistances[3] = 10.0f;  // ignored: the layer is marked
    config.layerCullDistances[8] = 50.0f;
    config.ApplyCurrentSettings(*camera);
    // The default times the multiplier, 120 * 2 = 240; the layer's own 10 would have given 20.
    EXPECT_EQ(camera->layerCullDistances()[3], 240.0f);
    EXPECT_EQ(camera->layerCullDistances()[8], 100.0f);
    EXPECT_EQ(camera->layerCullDistances()[0], 0.0f);
    EXPECT_EQ(camera->layerCullDistances()[31], 0.0f);
    // The multiplier scales the far plane too: 300 * 2 = 600.
    EXPECT_EQ(camera->farClipPlane(), 600.0f);
    EXPECT_TRUE(camera->layerCullSpherical());
}

TEST_F(PerLayerCullingConfigTest, DistancesBelowTheNearPlaneAreRaisedAndKept) {
    PerLayerCullingConfig config;
    config.farClipPlane = 100.0f;
    config.layerCullDistances[1] = 0.2f;
    config.DefaultCullDistance = 0.1f;
    config.useDefaultCullDistance[2] = true;
    config.DistanceMultiplier = 0.5f;
    config.ApplyCurrentSettings(*camera);
    // The raised value is written back into the config, so later reads of it see 0.51 and not the
    // 0.2 that was set.
    EXPECT_FLOAT_EQ(config.layerCullDistances[1], 0.51f);
    EXPECT_FLOAT_EQ(config.DefaultCullDistance, 0.51f);
    // Shrunk by the multiplier the nearest layer would fall inside the near plane again.
    EXPECT_FLOAT_EQ(config.DistanceMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[1], 0.51f);
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[2], 0.51f);
    EXPECT_EQ(camera->layerCullDistances()[0], 0.0f);
    EXPECT_FALSE(camera->layerCullSpherical());
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 100.0f);
}

TEST_F(PerLayerCullingConfigTest, ALayerAtZeroPassesCullingUpToTheFarPlane) {
    PerLayerCullingConfig config;
    config.farClipPlane = 500.0f;
    config.layerCullDistances[4] = 100.0f;
    config.ApplyCurrentSettings(*camera);
    // At 300 ahead the box is past layer 4's distance of 100 but short of the far plane at 500.
    const Engine::Bounds far({0, 0, 300}, {1, 1, 1});
    EXPECT_TRUE(camera->PassesLayerCulling(far, 0));
    EXPECT_FALSE(camera->PassesLayerCulling(far, 4));
}

} // namespace
