/*
 * Draws small scenes into the fixture's 64 x 64 target and compares pixels read back with colours
 * worked out by hand. Most tests place cubes, change one setting of the camera, light, material or
 * fog, and call Draw or CentrePixel, which render a whole frame each time. Others look at the
 * renderer's own counters, or at image files it writes. Render settings, screen size and step
 * alpha are set through static calls, so a test that changes what the fixture does not reset must
 * put it back itself.
 */
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PostProcessPass.h"
#include "engine/render/RenderInterpolation.h"
#include "engine/render/Screenshot.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace RenderTests {
namespace {

using Engine::Color;
using Engine::Vector3;

// Dark enough that full light plus ambient stays below 1: the red is 0.5 * 1.1 = 0.55, so clamping
// cannot hide an error.
constexpr Color CubeColor{0.5f, 0.25f, 0.1f, 1.0f};
constexpr int FarLayer = 8;

// The name gives the suite its title and hides the engine's class here, which is why that one is
// written as Engine::Renderer.
class Renderer : public RenderScene {};

TEST_F(Renderer, CubeInFrontIsLitAndTheCornersShowTheClearColour) {
    AddCube({0, 0, 3}, CubeColor);
    const auto image = Draw();
    // The face toward the camera gets the full light plus the ambient.
    const Color lit = CubeColor * 1.1f;
    EXPECT_TRUE(SameColor(image->GetPixel(32, 32), lit));
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
        EXPECT_TRUE(SameColor(image->GetPixel(x, y), ClearColor)) << x << "," << y;
    // One cube is one draw call of six faces with two triangles each.
    EXPECT_EQ(renderer->drawCalls(), 1);
    EXPECT_EQ(renderer->triangles(), 12);
}

TEST_F(Renderer, LightFromBehindTheCubeLeavesOnlyTheAmbient) {
    AddCube({0, 0, 3}, CubeColor);
    // The light now shines toward the camera and strikes the far side, so the visible face gets no
    // direct share.
    light->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3::back()));
    EXPECT_TRUE(SameColor(CentrePixel(), CubeColor * 0.1f));
}

TEST_F(Renderer, EmissionAddsOnTopOfTheLighting) {
    auto material = std::make_shared<Engine::Material>();
    material->SetColor(CubeColor);
    material->SetEmissionColor({0.0f, 0.5f, 0.5f, 1.0f});
    AddCube({0, 0, 3}, material);
    light->SetIntensity(0.0f);
    // Red is 0.5 * 0.1 = 0.05 from the ambient alone, green 0.025 + 0.5 = 0.525. Alpha plays no
    // part in the comparison.
    EXPECT_TRUE(SameColor(CentrePixel(), CubeColor * 0.1f + Color(0.0f, 0.5f, 0.5f, 0.0f)));
}

TEST_F(Renderer, CullingMaskLeavesOutLayersNotInIt) {
    AddCube({0, 0, 3}, CubeColor, FarLayer);
    struct Case {
        Engine::LayerMask mask;
        bool drawn;
    };
    for (const Case& c : {Case{Engine::LayerMask::Everything(), true}, Case{Engine::LayerMask(1u << FarLayer), true},
                          Case{Engine::LayerMask(~(1u << FarLayer)), false}}) {
        camera->SetCullingMask(c.mask);
        // A centre pixel that differs from the clear colour is taken as proof that the cube was
        // drawn.
        EXPECT_EQ(!Near(CentrePixel(), ClearColor), c.drawn) << std::hex << c.mask.value;
    }
}

TEST_F(Renderer, LayerCullDistanceRemovesFarObjectsAndZeroMeansTheFarPlane) {
    // Ten units wide and centred at 50, the cube reaches from 45 to 55: wholly past a limit of 30,
    // wholly inside 60 and inside the far plane at 100.
    AddCube({0, 0, 50}, CubeColor, FarLayer, 10.0f);
    struct Case {
        float distance;
        bool drawn;
    };
    for (const Case& c : {Case{30.0f, false}, Case{0.0f, true}, Case{60.0f, true}}) {
        std::array<float, Engine::LayerMask::LayerCount> distances{};
        distances[FarLayer] = c.distance;
        camera->SetLayerCullDistances(distances);
        EXPECT_EQ(!Near(CentrePixel(), ClearColor), c.drawn) << c.distance;
    }
    // Other layers are not affected by that layer's distance.
    std::array<float, Engine::LayerMask::LayerCount> distances{};
    distances[FarLayer + 1] = 30.0f;
    camera->SetLayerCullDistances(distances);
    EXPECT_FALSE(Near(CentrePixel(), ClearColor));
}

TEST_F(Renderer, SphericalCullingMeasuresFromTheCameraPosition) {
    // Wide enough to hold the cube off to the side: 30 / 40 = 0.75 of the half width, which is
    // about pixel 32 + 24 = 56.
    camera->SetFieldOfView(90.0f);
    // 40 ahead, 30 aside: 40 along the view axis, 50 from the camera.
    const Vector3 position{30.0f, 0.0f, 40.0f};
    AddCube(position, CubeColor, FarLayer, 6.0f);
    std::array<float, Engine::LayerMask::LayerCount> distances{};
    // Between the two measures: 40 along the axis passes, 50 in a straight line does not.
    distances[FarLayer] = 45.0f;
    camera->SetLayerCullDistances(distances);
    const Vector3 screen = camera->WorldToScreenPoint(position);
    // Makes sure the sampled pixel is right of the centre and still inside the target, so a clear
    // pixel means culling and not a missed cube.
    ASSERT_GT(screen.x, 32.0f);
    ASSERT_LT(screen.x, 63.0f);
    for (bool spherical : {false, true}) {
        camera->SetLayerCullSpherical(spherical);
        const Color pixel = Draw()->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
        EXPECT_EQ(Near(pixel, ClearColor), spherical) << testing::PrintToString(pixel);
    }
}

TEST_F(Renderer, FogPullsFarPixelsTowardTheFogColour) {
    const Color fog{0.0f, 1.0f, 0.0f, 1.0f};
    AddCube({0, 0, 60}, CubeColor, 0, 10.0f);
    // Taken before fog is switched on, as the reference for all three modes.
    const Color clearAir = CentrePixel();
    Engine::RenderSettings::SetFogColor(fog);
    Engine::RenderSettings::SetFogDensity(0.02f);
    Engine::RenderSettings::SetFogStartDistance(0.0f);
    Engine::RenderSettings::SetFogEndDistance(100.0f);
    // Start and end shape the linear mode, density the other two. At 55 away, exp(-0.02 * 55)
    // leaves about a third of the surface colour and the squared form about 0.3, so each mode
    // moves the pixel well past the margins.
    for (auto mode : {Engine::FogMode::Linear, Engine::FogMode::Exponential, Engine::FogMode::ExponentialSquared}) {
        Engine::RenderSettings::SetFog(true);
        Engine::RenderSettings::SetFogMode(mode);
        const Color fogged = CentrePixel();
        EXPECT_GT(fogged.g, clearAir.g + 0.2f) << static_cast<int>(mode);
        EXPECT_LT(fogged.r, clearAir.r - 0.1f) << static_cast<int>(mode);
    }
    // Linear fog: the face 55 in front is 45% clear.
    Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
    // The clear share is (100 - 55) / 100 = 0.45.
    EXPECT_TRUE(SameColor(CentrePixel(), Color::Lerp(fog, clearAir, 0.45f)));
    // The near corners show the clear colour either way: fog belongs to surfaces.
    EXPECT_TRUE(SameColor(Draw()->GetPixel(0, 0), ClearColor));
}

TEST_F(Renderer, PropertyBlockColourOverridesTheSharedMaterial) {
    auto material = std::make_shared<Engine::Material>();
    material->SetColor(CubeColor);
    material->SetUnlit(true);
    // At the front faces, 2.5 away, the view is 2.5 to each side. The left cube's face spans x
    // from -2 to -1, about pixels 6 to 19, and the right one's about 45 to 58, so pixels 16 and 48
    // each hit one cube.
    camera->SetFieldOfView(90.0f);
    Engine::MeshRenderer* left = AddCube({-1.5f, 0, 3}, material);
    AddCube({1.5f, 0, 3}, material);
    Engine::MaterialPropertyBlock block;
    block.SetColor(Color::red());
    left->SetPropertyBlock(block);
    auto image = Draw();
    EXPECT_TRUE(SameColor(image->GetPixel(16, 32), Color::red()));
    EXPECT_TRUE(SameColor(image->GetPixel(48, 32), CubeColor));
    block.Clear();
    // An emptied block set again brings back the material's own colour, which the override never
    // changed.
    left->SetPropertyBlock(block);
    image = Draw();
    EXPECT_TRUE(SameColor(image->GetPixel(16, 32), CubeColor));
}

TEST_F(Renderer, ChangedMeshIsUploadedAgainAfterMarkModified) {
    auto material = std::make_shared<Engine::Material>();
    material->SetUnlit(true);
    AddCube({0, 0, 3}, material);
    // This draw is needed to make the GPU copy that the next check expects to find unchanged.
    EXPECT_TRUE(SameColor(CentrePixel(), Color::white()));
    // The material is white, so the vertex colours show through unaltered once they are uploaded.
    // One is given per vertex, as a valid mesh requires.
    cube->colors.assign(cube->vertices.size(), Color::green());
    EXPECT_TRUE(SameColor(CentrePixel(), Color::white())) << "drawn from the copy made before the change";
    cube->MarkModified();
    EXPECT_TRUE(SameColor(CentrePixel(), Color::green()));
}

TEST_F(Renderer, GpuCopiesOfMeshesNobodyHoldsAreFreed) {
    Engine::MeshRenderer* shared = AddCube({0, 0, 3}, CubeColor);
    Engine::MeshRenderer* own = AddCube({0, 0, 5}, CubeColor);
    // The second cube gets a mesh of its own, held only by its filter, so destroying that object
    // lets go of the last owner.
    own->GetComponent<Engine::MeshFilter>()->SetSharedMesh(MakeCube());
    renderer->Render();
    EXPECT_EQ(renderer->cachedMeshCount(), 2u);
    Engine::Destroy(own->gameObject());
    // The frame lets the requested destruction happen before the next Render looks for meshes
    // without an owner.
    RunFrames(1);
    renderer->Render();
    EXPECT_EQ(renderer->cachedMeshCount(), 1u);
    // A mesh still held elsewhere keeps its copy while nothing draws it.
    Engine::Destroy(shared->gameObject());
    RunFrames(1);
    renderer->Render();
    // The holder is the fixture's cube member, which lives on after both objects are gone.
    EXPECT_EQ(renderer->cachedMeshCount(), 1u);
}

TEST_F(Renderer, TexturedMaterialMultipliesTheTexture) {
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    // All four texels are alike, so neither filtering nor the texture coordinates can affect the
    // result.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, {1.0f, 0.5f, 0.0f, 1.0f});
    auto material = std::make_shared<Engine::Material>();
    material->SetUnlit(true);
    material->SetColor({0.5f, 1.0f, 1.0f, 1.0f});
    material->SetMainTexture(texture);
    AddCube({0, 0, 3}, material);
    // Channel by channel: 0.5 * 1, 1 * 0.5 and 1 * 0.
    EXPECT_TRUE(SameColor(CentrePixel(), Color(0.5f, 0.5f, 0.0f, 1.0f)));
}

TEST_F(Renderer, TextureOffsetAndScalePickWhereTheTextureIsRead) {
    auto texture = std::make_shared<Engine::Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::green());
    auto material = std::make_shared<Engine::Material>();
    material->SetUnlit(true);
    material->SetMainTexture(texture);
    // Scale 0 reads one spot of the texture everywhere: the offset alone chooses it.
    material->SetMainTextureScale({0.0f, 0.0f});
    AddCube({0, 0, 3}, material);
    struct Case {
        float offset;
        Color expected;
    };
    // With two texels across, 0.25 and 0.75 are their centres, so each read gives a pure colour
    // even if neighbouring texels are blended.
    for (const Case& c : {Case{0.25f, Color::red()}, Case{0.75f, Color::green()}}) {
        material->SetMainTextureOffset({c.offset, 0.5f});
        EXPECT_TRUE(SameColor(CentrePixel(), c.expected)) << c.offset;
    }
}

TEST_F(Renderer, TransparentSurfacesBlendOverWhatIsBehind) {
    auto glass = std::make_shared<Engine::Material>();
    glass->SetUnlit(true);
    glass->SetTransparent(true);
    glass->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    AddCube({0, 0, 3}, glass);
    // Half red over the blue clear colour. The cube may blend only once: with its far faces drawn
    // as well, red would reach 0.75.
    EXPECT_TRUE(SameColor(CentrePixel(), Color(0.5f, 0.0f, 0.5f, 1.0f)));
}

// The target's alpha is composed like its colour: glass over a cleared-to-clear target leaves the glass's
// own coverage, and glass over an opaque surface leaves it opaque.
TEST_F(Renderer, TransparentSurfacesComposeTheTargetsAlphaAsOver) {
    auto glass = std::make_shared<Engine::Material>();
    glass->SetUnlit(true);
    glass->SetTransparent(true);
    glass->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    camera->SetBackgroundColor(Color::clear());
    AddCube({0, 0, 3}, glass);
    // Over gives 0.5 + 0 * 0.5 = 0.5. Weighting the source alpha by itself, as is done for the
    // colour, would give 0.25.
    EXPECT_NEAR(Draw()->GetPixel(32, 32).a, 0.5f, 2.0f / 255.0f) << "over a clear target";
    AddCube({0, 0, 6}, Color::white(), 0, 8.0f);
    EXPECT_NEAR(Draw()->GetPixel(32, 32).a, 1.0f, 1.0f / 255.0f) << "over an opaque surface";
}

// Each transparent surface blends over what is already drawn, so only far to near gives the right mix,
// whichever order the surfaces were made in.
TEST_F(Renderer, TransparentSurfacesBlendFarToNear) {
    const auto glass = [](Color color) {
        auto material = std::make_shared<Engine::Material>();
        material->SetUnlit(true);
        material->SetTransparent(true);
        material->SetColor(color);
        return material;
    };
    const Color farColor{1.0f, 0.0f, 0.0f, 0.5f}, nearColor{0.0f, 1.0f, 0.0f, 0.5f};
    const auto over = [](Color top, Color below) { return Color::Lerp(below, top, top.a); };
    // Far over blue is (0.5, 0, 0.5), and near over that is (0.25, 0.5, 0.25). The opposite order
    // would end at (0.5, 0.25, 0.25), which the assertion below keeps distinguishable.
    const Color farToNear = over(nearColor, over(farColor, ClearColor));
    ASSERT_FALSE(Near(farToNear, over(farColor, over(nearColor, ClearColor)))) << "the two orders must look different";
    for (bool nearMadeFirst : {true, false}) {
        std::vector<Engine::MeshRenderer*> cubes;
        if (nearMadeFirst) cubes.push_back(AddCube({0, 0, 3}, glass(nearColor)));
        cubes.push_back(AddCube({0, 0, 6}, glass(farColor), 0, 2.0f));
        if (!nearMadeFirst) cubes.push_back(AddCube({0, 0, 3}, glass(nearColor)));
        EXPECT_TRUE(SameColor(CentrePixel(), farToNear)) << "near made first: " << nearMadeFirst;
        // Removed at once, since no frame is run between the two passes and leftover glass would
        // blend into the second one.
        for (Engine::MeshRenderer* made : cubes) Engine::World::DestroyImmediate(made->gameObject());
    }
}

// Under a parent scaled along x, a turned cube's faces lean toward the view axis: the light must fall on
// them as on the surface as drawn (normals by the inverse transpose), not on normals stretched with the
// surface, which would lean them away.
TEST_F(Renderer, LightingFollowsTheDrawnSurfaceUnderNonUniformScale) {
    Engine::GameObject* parent = Engine::GameObject::Create("Stretched");
    parent->transform()->SetPosition({0, 0, 5});
    parent->transform()->SetLocalScale({3, 1, 1});
    Engine::MeshRenderer* turned = AddCube({0, 0, 0}, CubeColor);
    // Keeps the local pose, so the cube's zero position becomes the parent's, 5 ahead, and it
    // takes on the parent's stretch.
    turned->transform()->SetParent(parent->transform(), false);
    turned->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 30, 0));
    const Engine::Matrix4x4 localToWorld = turned->transform()->localToWorldMatrix();
    const auto image = Draw();
    struct Face {
        Vector3 normal, u, v;
    };
    // The two faces that look toward the camera: the near one and the one on the right.
    for (const Face& face : {Face{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, Face{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}) {
        const Vector3 centre = localToWorld.MultiplyPoint3x4(face.normal * 0.5f);
        // The cross product of two transformed edges is perpendicular to the face as drawn, which
        // gives the expected normal without using an inverse transpose.
        Vector3 drawn = Vector3::Cross(localToWorld.MultiplyVector(face.u), localToWorld.MultiplyVector(face.v)).normalized();
        // The cross product may point inward. The transformed normal leans but stays on the outer
        // side of the face, so it can settle the sign.
        if (Vector3::Dot(drawn, localToWorld.MultiplyVector(face.normal)) < 0.0f) drawn = -drawn;
        const Vector3 stretched = localToWorld.MultiplyVector(face.normal).normalized();
        const Vector3 towardLight = -light->direction();
        const float lit = std::max(Vector3::Dot(drawn, towardLight), 0.0f);
        // For the near face the drawn normal gives about 0.98 and the stretched one 0.5; for the
        // right face about 0.87 and 0.19. Less turn or less scale would bring the two closer until
        // the pixel could not tell which was used.
        ASSERT_GT(std::fabs(lit - std::max(Vector3::Dot(stretched, towardLight), 0.0f)), 0.2f) << "the setup must tell them apart";
        const Vector3 screen = camera->WorldToScreenPoint(centre);
        const Color pixel = image->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // The 0.1 is the fixture's ambient, added to the direct share.
        EXPECT_TRUE(SameColor(pixel, CubeColor * (0.1f + lit))) << testing::PrintToString(face.normal);
    }
}

// What lies outside the view is not sent to the GPU at all, whichever side it is on.
TEST_F(Renderer, FrustumCullingDrawsNothingOutsideTheView) {
    struct Case {
        Vector3 position;
        int drawCalls;
    };
    // One cube straight ahead, one behind the camera and one past each of the four sides. At depth
    // 5, an offset of 10 lies about 63 degrees off the axis.
    for (const Case& c : {Case{{0, 0, 5}, 1}, Case{{0, 0, -5}, 0}, Case{{-10, 0, 5}, 0}, Case{{10, 0, 5}, 0},
                          Case{{0, 10, 5}, 0}, Case{{0, -10, 5}, 0}}) {
        Engine::MeshRenderer* placed = AddCube(c.position, CubeColor);
        renderer->Render();
        EXPECT_EQ(renderer->drawCalls(), c.drawCalls) << testing::PrintToString(c.position);
        // Has to be gone before the next case, whose draw calls are counted for the whole scene.
        Engine::World::DestroyImmediate(placed->gameObject());
    }
}

TEST_F(Renderer, CamerasDrawInDepthOrderAndDisabledOnesNotAtAll) {
    AddCube({0, 0, 3}, CubeColor);
    auto* overlay = Engine::GameObject::Create("Overlay")->AddComponent<Engine::Camera>();
    overlay->SetTargetTexture(target.get());
    overlay->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    overlay->SetBackgroundColor(Color::red());
    // With an empty mask this camera draws no objects and only clears, so the corner pixel tells
    // which camera drew last.
    overlay->SetCullingMask(Engine::LayerMask(0));
    overlay->SetDepth(-1.0f);
    EXPECT_TRUE(SameColor(Draw()->GetPixel(0, 0), ClearColor)) << "the lower depth draws first";
    overlay->SetDepth(1.0f);
    EXPECT_TRUE(SameColor(Draw()->GetPixel(0, 0), Color::red()));
    overlay->SetEnabled(false);
    // Its depth is still 1, so it would cover the picture if being disabled did not leave it out.
    EXPECT_TRUE(SameColor(Draw()->GetPixel(0, 0), ClearColor));
}

TEST_F(Renderer, SkyClearShowsTheHorizonBelowAndTheSkyOverhead) {
    Engine::RenderSettings::SetSkyColor(Color::blue());
    Engine::RenderSettings::SetSkyHorizonColor(Color::white());
    camera->SetClearFlags(Engine::CameraClearFlags::Skybox);
    camera->SetFieldOfView(120.0f);
    // Tilted up by 30 degrees with 60 to either side, the view runs from 30 degrees below the
    // horizon at row 0 to straight up at row 63.
    camera->transform()->SetRotation(Engine::Quaternion::Euler(-30.0f, 0.0f, 0.0f));
    const auto image = Draw();
    EXPECT_TRUE(SameColor(image->GetPixel(32, 0), Color::white()));
    const Color top = image->GetPixel(32, 63);
    // White has no difference between blue and red and pure blue has a difference of 1, so more
    // than half means the sky colour dominates.
    EXPECT_GT(top.b - top.r, 0.5f) << testing::PrintToString(top);
}

TEST_F(Renderer, BlurPassSmearsEdgesAndStrengthZeroLeavesThemSharp) {
    auto material = std::make_shared<Engine::Material>();
    material->SetUnlit(true);
    material->SetColor(Color::white());
    AddCube({0, 0, 3}, material);
    const auto sharp = Draw();
    auto* blur = camera->gameObject()->AddComponent<Engine::PostProcessPass>();
    // The pass is attached but no strength has been set yet: the picture must match byte for byte,
    // not merely within the rounding tolerance.
    EXPECT_EQ(Draw()->GetPixels32(), sharp->GetPixels32());
    blur->SetStrength(0.5f);
    const auto smeared = Draw();
    EXPECT_NE(smeared->GetPixels32(), sharp->GetPixels32());
    // The centre of a radial blur stays put.
    EXPECT_TRUE(SameColor(smeared->GetPixel(32, 32), Color::white()));
    blur->SetMode(Engine::BlurMode::Motion);
    blur->SetDirection({1.0f, 0.0f});
    const auto streaked = Draw();
    EXPECT_NE(streaked->GetPixels32(), sharp->GetPixels32());
    EXPECT_NE(streaked->GetPixels32(), smeared->GetPixels32());
    // Sideways motion leaves rows above and below the cube untouched.
    EXPECT_TRUE(SameColor(streaked->GetPixel(32, 2), ClearColor));
    blur->SetDirection({0.0f, 0.0f});
    // The strength is still 0.5 here, so it is the zero direction alone that takes the smear away.
    EXPECT_EQ(Draw()->GetPixels32(), sharp->GetPixels32());
}

TEST_F(Renderer, ScreenshotWritesAPngOfTheTargetTheRightWayUp) {
    // The cube sits in the upper half of the picture.
    AddCube({0, 0.9f, 3}, Color::white());
    renderer->Render();
    // The target has to be the active one while the picture is saved, and is released before the
    // file is read back.
    Engine::RenderTexture::SetActive(target.get());
    const std::string path = (std::filesystem::temp_directory_path() / "velorun_render_screenshot.png").string();
    ASSERT_TRUE(Engine::Screenshot::SaveToPng(path));
    Engine::RenderTexture::SetActive(nullptr);
    const auto image = Engine::Texture2D::LoadFromFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), TargetSize);
    EXPECT_EQ(image->height(), TargetSize);
    // Rows count from the bottom, so 48 is in the upper half. In a picture written upside down
    // this row would show the clear colour.
    EXPECT_FALSE(Near(image->GetPixel(32, 48), ClearColor));
    EXPECT_TRUE(SameColor(image->GetPixel(32, 8), ClearColor));
}

TEST_F(Renderer, BodiesAreDrawnBetweenTheirLastTwoFixedStepPoses) {
    auto material = std::make_shared<Engine::Material>();
    material->SetUnlit(true);
    Engine::MeshRenderer* body = AddCube({-3, 0, 3}, material);
    body->gameObject()->AddComponent<Engine::RenderInterpolation>();
    // Records the pose at x = -3. The move then comes between the two steps, so the second one
    // records x = 3 and the pair spans the view.
    renderer->FixedStep(0.02f);
    body->transform()->SetPosition({3, 0, 3});
    renderer->FixedStep(0.02f);
    struct Case {
        float alpha;
        bool centreCovered;
    };
    // Halfway puts the cube at x = 0, over the centre pixel. At either end it is 3 to the side,
    // and the ray through the centre misses it.
    for (const Case& c : {Case{0.5f, true}, Case{0.0f, false}, Case{1.0f, false}}) {
        Engine::Time::SetFixedStepAlpha(c.alpha);
        EXPECT_EQ(!Near(CentrePixel(), ClearColor), c.centreCovered) << c.alpha;
    }
    // The alpha is set on a static and the fixture does not reset it here, so it goes back to zero
    // by hand.
    Engine::Time::SetFixedStepAlpha(0.0f);
}

TEST_F(Renderer, RequestedScreenshotCapturesTheWindowImageOfTheNextFrame) {
    Engine::Screen::SetSize(TargetSize, TargetSize);
    // A camera without a target texture draws to the window's image, which is what the screenshot
    // takes.
    camera->SetTargetTexture(nullptr);
    AddCube({0, 0, 3}, Color::white());
    const std::string path = (std::filesystem::temp_directory_path() / "velorun_window_screenshot.png").string();
    // Clears away a file from an earlier run, so that what is loaded below can only come from this
    // request.
    std::filesystem::remove(path);
    renderer->RequestScreenshot(path);
    renderer->Render();
    const auto image = Engine::Texture2D::LoadFromFile(path);
    std::filesystem::remove(path);
    // Put back before the assertion, because a failed ASSERT leaves the test at once and the small
    // size would stay for later ones.
    Engine::Screen::SetSize(1080, 1920);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), TargetSize);
    EXPECT_FALSE(Near(image->GetPixel(32, 32), ClearColor));
    EXPECT_TRUE(SameColor(image->GetPixel(0, 0), ClearColor));
    // Only the one frame.
    renderer->Render();
    // The file was removed after loading, so it would be there again if the request had outlived
    // its frame.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Renderer, WindowNoCameraDrawsToShowsTheHorizonColour) {
    Engine::Screen::SetSize(TargetSize, TargetSize);
    Engine::RenderSettings::SetSkyHorizonColor(Color::yellow());
    // A second renderer, this one with the shared window. The fixture's camera still draws to its
    // texture, so the window is left without a camera.
    Engine::Renderer presenting(SharedGlWindow());
    const std::string path = (std::filesystem::temp_directory_path() / "velorun_empty_window.png").string();
    presenting.RequestScreenshot(path);
    presenting.Render();
    const auto image = Engine::Texture2D::LoadFromFile(path);
    std::filesystem::remove(path);
    Engine::Screen::SetSize(1080, 1920);
    ASSERT_TRUE(image);
    EXPECT_TRUE(SameColor(image->GetPixel(5, 60), Color::yellow()));
}

TEST_F(Renderer, MissingImageFileLogsAnErrorAndGivesNothing) {
    TestSupport::LogCapture log;
    EXPECT_EQ(Engine::Texture2D::LoadFromFile("/nonexistent/velorun.png"), nullptr);
    // Exactly one error, and it has to name the path that failed.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("/nonexistent/velorun.png"), std::string::npos);
}

TEST_F(Renderer, DestroyedTargetIsNoLongerTheCamerasTarget) {
    auto other = std::make_unique<Engine::RenderTexture>(8, 8);
    camera->SetTargetTexture(other.get());
    // The camera outlives its target here, so the target's destruction has to clear the camera's
    // pointer, or the next use would reach freed memory.
    other.reset();
    EXPECT_EQ(camera->targetTexture(), nullptr);
}

} // namespace
} // namespace RenderTests
