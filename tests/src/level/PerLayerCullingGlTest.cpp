/*
 * Draws four red cubes on different layers, all 50 in front of the camera, and judges from the
 * rendered pixels which of them were culled. Only the layer settings differ in effect, so a
 * missing cube points to its cull distance.
 */
#include "src/level/PerLayerCullingConfig.h"

#include "tests/engine/render/RenderScene.h"

namespace {

using Engine::Color;
using Engine::Vector3;
using Tarvo::Velorun::PerLayerCullingConfig;

class PerLayerCullingGlTest : public RenderTests::RenderScene {};

TEST_F(PerLayerCullingGlTest, CulledLayerVanishesWhileALayerAtZeroIsDrawnToTheFarPlane) {
    struct Cube {
        int layer;
        Vector3 position;
        bool drawn;
    };
    // The cubes are spread in x and y so that none hides another and each centre has a pixel of
    // its own.
    const Cube cubes[] = {
        {0, {-10, 0, 50}, true},   // left at 0: the far plane
        {4, {0, 0, 50}, false},    // its own distance, nearer than the cube
        {5, {10, 0, 50}, false},   // the default distance, nearer than the cube
        {6, {0, 8, 50}, true},     // its own distance, beyond the cube
    };
    for (const Cube& placed : cubes) AddCube(placed.position, Color::red(), placed.layer, 4.0f);
    PerLayerCullingConfig config;
    // Beyond the cubes at 50, so the far plane removes none of them.
    config.farClipPlane = 80.0f;
    config.DefaultCullDistance = 30.0f;
    config.useDefaultCullDistance[5] = true;
    config.layerCullDistances[4] = 20.0f;
    config.layerCullDistances[6] = 70.0f;
    config.ApplyCurrentSettings(*camera);
    const auto image = Draw();
    for (const Cube& placed : cubes) {
        SCOPED_TRACE(placed.layer);
        const Vector3 pixel = camera->WorldToScreenPoint(placed.position);
        const Color seen = image->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        // A pixel close to the clear colour means nothing was drawn there, hence the comparison
        // with the negated flag.
        EXPECT_EQ(RenderTests::Near(seen, RenderTests::ClearColor), !placed.drawn) << ::testing::PrintToString(seen);
    }
}

} // namespace
