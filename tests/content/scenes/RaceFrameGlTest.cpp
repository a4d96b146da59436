#include "content/scenes/MainScene.h"

#include "src/cars/PlayerCarActor.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/src/level/RaceFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Engine::Color;
using Tarvo::Velorun::PlayerCarActor;

constexpr int Width = 108;
constexpr int Height = 192;

// The player's paint ("FactoryRed"), lit or in shade: red well above green and blue.
bool IsPlayerPaint(Color c) { return c.r > 0.3f && c.r > 2.5f * c.g && c.r > 2.5f * c.b; }

// A race on a shipped level seen through the main scene's camera, drawn offscreen a few seconds after the start.
class RaceFrameGlTest : public RaceTests::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa) or a display";
        renderer = std::make_unique<Engine::Renderer>();
        target = std::make_unique<Engine::RenderTexture>(Width, Height);
        ASSERT_TRUE(target->Create());
    }
    void TearDown() override {
        Engine::RenderTexture::SetActive(nullptr);
        target.reset();
        renderer.reset();
        RaceFixture::TearDown();
        Engine::RenderSettings::Reset();
    }

    std::unique_ptr<Engine::Renderer> renderer;
    std::unique_ptr<Engine::RenderTexture> target;
};

TEST_F(RaceFrameGlTest, TheSkyIsOverheadTheRoadBelowAndThePlayersCarWhereTheCameraSeesIt) {
    Tarvo::Velorun::Content::MainScene::BuildStage();
    std::string error;
    session = Tarvo::Velorun::RaceSession::Begin({.level = "Lawn_2", .seed = 4}, &finger, error);
    ASSERT_NE(session, nullptr) << error;
    RunFrames(200);
    auto* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->SetTargetTexture(target.get());
    renderer->Render();
    Engine::RenderTexture::SetActive(target.get());
    Engine::Texture2D image(1, 1);
    image.ReadPixels(0, 0, Width, Height);
    Engine::RenderTexture::SetActive(nullptr);

    // The top rows are the league's sky: blue above the rest.
    for (int x = 0; x < Width; x += 9) {
        const Color sky = image.GetPixel(x, Height - 2);
        EXPECT_GT(sky.b, sky.r) << x;
    }
    // Around the car's middle on screen, its paint; the sky and the grass never look like it.
    const Engine::Vector3 car = camera->WorldToScreenPoint(PlayerCarActor::Current()->transform()->position());
    ASSERT_GT(car.z, 0.0f);
    int painted = 0;
    for (int y = static_cast<int>(car.y) - 12; y <= static_cast<int>(car.y) + 12; ++y)
        for (int x = static_cast<int>(car.x) - 15; x <= static_cast<int>(car.x) + 15; ++x)
            if (x >= 0 && x < Width && y >= 0 && y < Height) painted += IsPlayerPaint(image.GetPixel(x, y));
    EXPECT_GT(painted, 40);
    // Low in the frame, beside the car, the grey road: no channel far from the others.
    const Color road = image.GetPixel(Width / 2, 4);
    EXPECT_LT(std::max({road.r, road.g, road.b}) - std::min({road.r, road.g, road.b}), 0.15f);
}

} // namespace
