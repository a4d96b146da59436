/*
 * Renders the garage, pit stop and shop stages for real and judges the pixels, so it needs a GL
 * context. A test loads a stage, dresses it and passes it to Draw, which points it at the shared
 * texture, runs a frame, renders and reads the pixels back. Read then boils the image down to
 * paint counts, bounds and corners in a Picture. The checks are ranges and fractions of the
 * picture size, not a comparison with a stored image.
 */
#include "content/cars/CarPrefabs.h"
#include "content/render_scenes/PreviewStudio.h"
#include "content/render_scenes/RenderScenes.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "src/render_scenes/GarageCarPreview.h"
#include "src/render_scenes/PitStopRenderScene.h"
#include "src/render_scenes/RenderSceneTexture.h"
#include "src/render_scenes/ShopRenderScene.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/src/render_scenes/PreviewCarFixture.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace RenderSceneTests {
namespace {

using Engine::Color;
using Engine::GameObject;
using Tarvo::Velorun::Content::PreviewStudio;
using Tarvo::Velorun::Content::RenderScenes;

constexpr int Size = Tarvo::Velorun::RenderSceneTexture::DefaultResolution;
// The ambient light of a race level, which the menus' stages share.
constexpr Color LevelAmbient{0.55f, 0.58f, 0.62f, 1.0f};

// Where the car shows in a picture: its paint (the shipped cars in the "Factory Red" skin), and everything
// that is not the backdrop.
struct Picture {
    int paintPixels = 0;
    float brightestPaint = 0.0f;
    // In the middle ninth of the picture.
    int middlePaintPixels = 0;
    // The bounds start inside out, so the first pixel that is not backdrop sets all four. If there
    // is none, maxX stays at -1.
    int minX = Size, maxX = -1, minY = Size, maxY = -1;
    // Sums while the pixels are read and averages afterwards; both stay 0 when no paint is found.
    double paintCenterX = 0.0, paintCenterY = 0.0;
    std::vector<Color> corners;
};

// Red has to be above 0.3 and over 2.5 times each other channel. (0.9, 0.2, 0.2) passes, as 0.9 is
// more than 0.5; (0.5, 0.25, 0.1) fails against 0.625, and white highlights fail too.
bool IsPaint(Color c) { return c.r > 0.3f && c.r > c.g * 2.5f && c.r > c.b * 2.5f; }

Picture Read(const Engine::Texture2D& image) {
    Picture picture;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const Color c = image.GetPixel(x, y);
            if (IsPaint(c)) {
                ++picture.paintPixels;
                picture.brightestPaint = std::max(picture.brightestPaint, c.r);
                picture.paintCenterX += x;
                picture.paintCenterY += y;
                // At 512 the limit is 85, so offsets from -84 to 84 count: 169 pixels each way,
                // about a third of the side.
                if (std::abs(x - Size / 2) < Size / 6 && std::abs(y - Size / 2) < Size / 6) ++picture.middlePaintPixels;
            }
            // Comes after the paint count, so shadow, wheels and glass widen the bounds without
            // counting as paint.
            if (RenderTests::Near(c, PreviewStudio::Backdrop)) continue;
            picture.minX = std::min(picture.minX, x);
            picture.maxX = std::max(picture.maxX, x);
            picture.minY = std::min(picture.minY, y);
            picture.maxY = std::max(picture.maxY, y);
        }
    // A picture without paint would otherwise divide by zero.
    if (picture.paintPixels > 0) {
        picture.paintCenterX /= picture.paintPixels;
        picture.paintCenterY /= picture.paintPixels;
    }
    for (auto [x, y] : {std::pair{0, 0}, {Size - 1, 0}, {0, Size - 1}, {Size - 1, Size - 1}}) picture.corners.push_back(image.GetPixel(x, y));
    return picture;
}

// The menus' render scenes drawn into a 512 x 512 texture while a race level's sun shines elsewhere.
class RenderScenePreview : public PreviewCarFixture {
protected:
    void SetUp() override {
        PreviewCarFixture::SetUp();
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa) or a display";
        renderer = std::make_unique<Engine::Renderer>();
        Engine::RenderSettings::Reset();
        Engine::RenderSettings::SetAmbientLight(LevelAmbient);
        Tarvo::Velorun::Content::CarPrefabs::RegisterAll();
        RenderScenes::RegisterAll();
        texture = Tarvo::Velorun::RenderSceneTexture::Create();
        ASSERT_TRUE(texture->Create());
    }
    void TearDown() override {
        // This also runs when an assertion stopped SetUp half way, so renderer and texture may
        // still be null here. The active target is cleared before the texture is released, so that
        // it does not point at a dead one.
        loop.reset();
        Engine::RenderTexture::SetActive(nullptr);
        texture.reset();
        renderer.reset();
        Engine::RenderSettings::Reset();
        PreviewCarFixture::TearDown();
    }

    // One frame lets the load end. The result is null if it failed, so callers check it before
    // use.
    RenderScene* Load(const char* path) {
        RenderSceneLoader* loader = AddLoader(path);
        loader->Load();
        RunFrames(1);
        return loader->CurrentRenderScene();
    }

    // Bluish and made before the stages, so it would be the light of everything if lights were not kept
    // to their layers.
    void AddLevelSun() {
        auto* sun = GameObject::Create("Sun")->AddComponent<Engine::Light>();
        sun->transform()->SetRotation(Engine::Quaternion::LookRotation({0.3f, -1.0f, 0.2f}));
        sun->SetColor({0.2f, 0.2f, 1.0f, 1.0f});
    }

    // Draws the frame and reads the texture back.
    Picture Draw(RenderScene& scene) {
        // The target is set before the frame and the render, so that the stage draws into this
        // texture. Reading comes last and needs the texture to be the active one, which is undone
        // straight after.
        scene.SetRenderTexture(texture.get());
        RunFrames(1);
        renderer->Render();
        Engine::RenderTexture::SetActive(texture.get());
        // Starts at 1 x 1 and relies on ReadPixels to grow it, since Read takes pixels up to Size
        // - 1 from it.
        Engine::Texture2D image(1, 1);
        image.ReadPixels(0, 0, Size, Size);
        Engine::RenderTexture::SetActive(nullptr);
        return Read(image);
    }

    static void ExpectBackdropCorners(const Picture& picture) {
        for (const Color& corner : picture.corners) EXPECT_TRUE(RenderTests::SameColor(corner, PreviewStudio::Backdrop));
    }

    std::unique_ptr<Engine::Renderer> renderer;
    std::shared_ptr<Engine::RenderTexture> texture;
};

TEST_F(RenderScenePreview, TheGaragePreviewShowsTheCarInTheMiddleOnTheBackdrop) {
    GameObject* screen = GameObject::Create("GarageScreen");
    auto* loader = screen->AddComponent<RenderSceneLoader>();
    loader->Scene = {RenderScenes::GarageScenePath, 0};
    auto* preview = screen->AddComponent<Tarvo::Velorun::GarageCarPreview>();
    preview->carRenderScene = loader;
    // The car and its look are asked for before the scene is loaded, so this picture also covers
    // the path where the preview keeps them until the load ends.
    preview->SetCar(3, 0);
    preview->ApplyTire(1);
    preview->ApplySkin(1);
    preview->ApplyNeon(1);
    AddLevelSun();
    preview->SetShown(true);
    RunFrames(1);
    ASSERT_TRUE(loader->IsLoaded());

    const Picture picture = Draw(*loader->CurrentRenderScene());
    ExpectBackdropCorners(picture);
    // At 512 this is 170 x 170 / 3 = 9633 pixels, a third of the middle ninth.
    EXPECT_GT(picture.middlePaintPixels, (Size / 3) * (Size / 3) / 3) << "the car's paint in the middle";
    // The sun gives only 0.2 in red, so paint lit by it in place of the stage's light would stay
    // well short of this.
    EXPECT_GT(picture.brightestPaint, 0.9f) << "lit by the stage's white light, not the level's blue sun";
    EXPECT_GT(picture.paintPixels, Size * Size / 10) << "the paint fills a good part of the picture";
    // Allows about 41 pixels either side of 256.
    EXPECT_NEAR(picture.paintCenterX, Size / 2.0, Size * 0.08);
    EXPECT_NEAR(picture.paintCenterY, Size / 2.0, Size * 0.08);
    // The car with its shadow spans most of the width, clear of the edges.
    EXPECT_GT(picture.maxX - picture.minX, Size * 6 / 10);
    // Size / 40 is 12 at 512, so everything that is not backdrop has to lie strictly between 12
    // and 500.
    EXPECT_GT(picture.minX, Size / 40);
    EXPECT_LT(picture.maxX, Size - Size / 40);
    EXPECT_GT(picture.minY, Size / 40);
    EXPECT_LT(picture.maxY, Size - Size / 40);
}

struct StageCase {
    const char* path;
    // Puts the cars on the loaded stage. It casts by reference, so a stage of the wrong type
    // throws and is not passed over in silence.
    std::function<void(RenderScene&)> dress;
};

TEST_F(RenderScenePreview, ThePitStopAndTheCarsOfferShowTheirCarsOnTheBackdrop) {
    const std::vector<StageCase> cases{
        {RenderScenes::PitStopScenePath,
         [](RenderScene& scene) { dynamic_cast<Tarvo::Velorun::PitStopRenderScene&>(scene).SetCar(5, 1); }},
        {RenderScenes::ShopScenePath,
         [](RenderScene& scene) {
             auto& shop = dynamic_cast<Tarvo::Velorun::ShopRenderScene&>(scene);
             // Skin and tire are set before SetCars, so that they are in place when the cars are
             // put in.
             shop.skin = *Tarvo::Velorun::CarSkinsBank::Instance().GetItemT(1);
             shop.tire = *Tarvo::Velorun::CarTiresBank::Instance().GetItemT(2);
             shop.SetCars({2, 6});
         }},
    };
    AddLevelSun();
    for (const StageCase& c : cases) {
        RenderScene* scene = Load(c.path);
        ASSERT_NE(scene, nullptr) << c.path;
        c.dress(*scene);
        const Picture picture = Draw(*scene);
        ExpectBackdropCorners(picture);
        // Dark cabins and two cars side by side leave less paint than the garage's single coupe.
        EXPECT_GT(picture.paintPixels, Size * Size / 16) << c.path;
        EXPECT_GT(picture.brightestPaint, 0.9f) << c.path;
        EXPECT_NEAR(picture.paintCenterX, Size / 2.0, Size * 0.1) << c.path;
        EXPECT_NEAR(picture.paintCenterY, Size / 2.0, Size * 0.1) << c.path;
        EXPECT_GT(picture.minX, Size / 40) << c.path;
        EXPECT_LT(picture.maxX, Size - Size / 40) << c.path;
        // The stage stays loaded and keeps the shared texture as its target, so left on it would
        // draw into the next case's picture.
        scene->DisableRender();
    }
}

} // namespace
} // namespace RenderSceneTests
