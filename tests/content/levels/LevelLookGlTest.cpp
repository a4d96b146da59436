/*
 * Renders shipped levels into a small off-screen target and reads pixels back to check sky, road
 * and fog colours. Each test builds a level, which applies the lighting and places the camera,
 * then draws it and samples the image, or inspects the level's objects without drawing. Render
 * settings are global, so they are reset on both sides of a test, and a test that changes fog does
 * so after the level is built. A GL context is required; without one the set-up fails and the test
 * body does not run.
 */
#include "src/level/LevelLighting.h"
#include "content/levels/LevelPrefabs.h"
#include "content/levels/TrackTheme.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/level/GameLayers.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/level/LevelsConfig.h"
#include "tests/engine/render/RenderScene.h"

#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>

namespace {

using Engine::Color;
using Engine::Vector3;
using namespace Tarvo::Velorun;

// Side of the square target in pixels. Sample positions are fractions of it, such as Size / 6 =
// 16, so they move with it.
constexpr int Size = 96;

// Sum of the absolute channel differences, alpha ignored. With channels from 0 to 1 it runs from 0
// for equal colours to 3 for black against white.
float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// Each channel's share of the sum: the hue of a colour whatever its brightness.
Vector3 Chroma(Color c) {
    // The floor keeps black from dividing by zero; black gives (0, 0, 0). For example (0.2, 0.2,
    // 0.4) and (0.1, 0.1, 0.2) both give (0.25, 0.25, 0.5).
    const float sum = std::max(c.r + c.g + c.b, 1e-4f);
    return {c.r / sum, c.g / sum, c.b / sum};
}

// A shipped level with its lighting, seen from above its start line along the road, into a 96 x 96 target.
class LevelLookGlTest : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa) or a display";
        GameLayers::Register();
        // Moving and blinking obstacles of a level run on the update layers.
        Tarvo::UpdateLayersManager::Create(Tarvo::UpdatesSystem::CreateInstanceIfNone(false)->Loop());
        // A count of zero stops here, before a test can try to load a level prefab that was not
        // registered.
        ASSERT_GT(LevelPrefabs::RegisterAll(), 0);
        renderer = std::make_unique<Engine::Renderer>();
        target = std::make_unique<Engine::RenderTexture>(Size, Size);
        ASSERT_TRUE(target->Create());
        Engine::RenderSettings::Reset();
    }

    // Runs even when SetUp stopped at a failed assertion, so the pointers here may still be null.
    // The active target is cleared before the texture is destroyed, so the engine is not left
    // pointing at it.
    void TearDown() override {
        loop.reset();
        Engine::RenderTexture::SetActive(nullptr);
        target.reset();
        renderer.reset();
        Engine::RenderSettings::Reset();
        HeadlessEngine::TearDown();
        Tarvo::SingletonRegistry::ResetAllForTests();
    }

    // The first common level of the league in the shipped level list.
    const LevelConfig& LevelOf(League league) {
        // List order decides which level is used, so reordering the shipped list can change what
        // these tests render. A league with no common level throws, which fails the test.
        for (const LevelConfig& config : LevelsConfig::Instance().LevelConfigs())
            if (!config.bossLevel && config.league == league) return config;
        throw std::runtime_error("no level of that league");
    }

    // Puts the camera height metres above the start along the road's normal, looking forward and
    // down. For a unit forward vector a pitch of 0.2 lowers the view by atan(0.2), about 11
    // degrees. Results go into fields because the fatal assertions need a function that returns
    // void.
    void Build(const LevelConfig& config, float height = 4.0f, float pitch = 0.2f) {
        Engine::GameObject* level =
            Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>("LevelPrefabs/" + config.levelPrefabName));
        ASSERT_NE(level, nullptr);
        levelConfig = level->GetComponent<LevelPrefabConfig>();
        map = levelConfig->RoadSlicesMap();
        ASSERT_NE(map, nullptr);
        light = Engine::GameObject::Create("Sun")->AddComponent<Engine::Light>();
        LevelLighting::ApplyLightingSettings(config, light);

        // The start point is stored as a fraction of the track and turned into metres here: 0.1 on
        // a 500 m track is 50 m.
        start = levelConfig->NormalizedTrackStartPoint() * levelConfig->TrackLength();
        const RoadSlice slice = map->EvaluateByDistance(start);
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->SetTargetTexture(target.get());
        camera->SetClearFlags(Engine::CameraClearFlags::Skybox);
        camera->SetFarClipPlane(1000.0f);
        camera->SetFieldOfView(60.0f);
        camera->transform()->SetPosition(slice.CenterPointPosition() + slice.Normal() * height);
        camera->transform()->SetRotation(Engine::Quaternion::LookRotation(slice.forward - slice.Normal() * pitch, slice.Normal()));
    }

    // ReadPixels copies from the active render target, so the target is made active for the read
    // and released afterwards. The image starts as 1 x 1 and is sampled up to pixel 95 later, so
    // the read has to give it its full size.
    std::unique_ptr<Engine::Texture2D> Draw() {
        renderer->Render();
        Engine::RenderTexture::SetActive(target.get());
        auto image = std::make_unique<Engine::Texture2D>(1, 1);
        image->ReadPixels(0, 0, Size, Size);
        Engine::RenderTexture::SetActive(nullptr);
        return image;
    }

    // Where a road centre point ahead of the start appears; false when it is off the image.
    bool RoadPixelAhead(float distance, int& x, int& y) const {
        const Vector3 point = map->EvaluateByDistance(start + distance).CenterPointPosition();
        const Vector3 screen = camera->WorldToScreenPoint(point);
        x = static_cast<int>(screen.x);
        y = static_cast<int>(screen.y);
        // The depth test comes first because a point behind the camera can still project to
        // coordinates inside the image.
        return screen.z > 0.0f && x >= 0 && x < Size && y >= 0 && y < Size;
    }

    std::unique_ptr<Engine::Renderer> renderer;
    std::unique_ptr<Engine::RenderTexture> target;
    LevelPrefabConfig* levelConfig = nullptr;
    const RoadSlicesMap* map = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Light* light = nullptr;
    // Distance of the camera's road slice in metres along the track. Build sets it, and
    // RoadPixelAhead measures from it, so the level must be built first.
    float start = 0.0f;
};

TEST_F(LevelLookGlTest, SkyAboveRoadBelowInTheLeagueColours) {
    const LevelConfig& config = LevelOf(League::Railway);
    Build(config);
    Engine::RenderSettings::SetFog(false);
    const auto image = Draw();
    // Rows count from the bottom, so Size - 2 = 94 is just under the top edge.
    const Color sky = image->GetPixel(Size / 2, Size - 2);
    // The top of the image lies between the sky's top and horizon colours.
    const float skySpan = Distance(config.skyTopColor, config.skyHorizonColor);
    // The distances to both ends add up to the span exactly when each channel lies between them,
    // and a channel outside by e adds 2e. So 0.04 outside passes with 0.08 extra, while 0.06
    // outside fails with 0.12.
    EXPECT_LE(Distance(sky, config.skyTopColor) + Distance(sky, config.skyHorizonColor), skySpan + 0.1f)
        << ::testing::PrintToString(sky);
    const Color road = image->GetPixel(Size / 2, Size / 6);
    const Color roadColor = TrackTheme::ForLeague(League::Railway).roadColor;
    // Compares hue and not the colour itself, because lighting makes the rendered road brighter or
    // darker than the theme's value.
    EXPECT_LT((Chroma(road) - Chroma(roadColor)).magnitude(), 0.06f) << ::testing::PrintToString(road);
    EXPECT_GT(Distance(road, sky), 0.3f);
}

TEST_F(LevelLookGlTest, FogPullsFarPixelsTowardTheFogColour) {
    const LevelConfig& config = LevelOf(League::Railway);
    // On a level without fog both images would match and the test would have nothing to measure.
    ASSERT_TRUE(config.fogEnabled);
    // High above the start, so the far road fills more of the image.
    Build(config, 12.0f, 0.15f);
    int nearX = 0, nearY = 0;
    ASSERT_TRUE(RoadPixelAhead(40.0f, nearX, nearY));
    // Both images show the same scene from the same camera, with no frames run in between, so fog
    // is the one setting that differs.
    const auto fogged = Draw();
    Engine::RenderSettings::SetFog(false);
    const auto clear = Draw();
    const Color fog = config.fogColor;
    // Positive where fog brought the pixel nearer to the fog colour: 0.8 away when clear and 0.5
    // away when fogged gives 0.3.
    auto pull = [&](int x, int y) { return Distance(clear->GetPixel(x, y), fog) - Distance(fogged->GetPixel(x, y), fog); };
    // The road just ahead is nearer than the fog's start; far things are pulled, nothing is pushed away.
    EXPECT_NEAR(pull(nearX, nearY), 0.0f, 0.02f);
    int pulled = 0;
    // Starts at zero, so it records just the pixels that fog moved away from its colour.
    float weakest = 0.0f;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float p = pull(x, y);
            weakest = std::min(weakest, p);
            if (p > 0.05f) ++pulled;
        }
    }
    EXPECT_GE(weakest, -0.02f);
    // Integer division makes the limit 9216 / 100 = 92, so at least 93 pixels must be visibly
    // pulled.
    EXPECT_GT(pulled, Size * Size / 100) << pulled;
}

TEST_F(LevelLookGlTest, RoadWallsAndSceneryAreDrawn) {
    Build(LevelOf(League::Dock));
    const Engine::GameObject* root = levelConfig->gameObject();
    EXPECT_NE(root->transform()->Find("Road")->gameObject()->GetComponent<Engine::MeshRenderer>(), nullptr);
    const auto renderers = root->GetComponentsInChildren<Engine::MeshRenderer>();
    EXPECT_GT(renderers.size(), 20u);
    const Engine::Transform* walls = root->transform()->Find("Walls");
    ASSERT_NE(walls, nullptr);
    ASSERT_GT(walls->childCount(), 0);
    EXPECT_NE(walls->GetChild(0)->gameObject()->GetComponentInChildren<Engine::MeshRenderer>(), nullptr);
}

} // namespace
