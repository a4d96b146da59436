/*
 * Renders the player's car to a small off-screen target and judges the camera modes by counting
 * pixels. SetUp() builds the scene, Follow() or FirstPerson() hands the camera to a behaviour,
 * Step() lets it settle and Draw() returns the frame as a readable image. Pixels are matched by
 * hue, so lighting does not decide whether one counts as car paint, and the plain background
 * separates the car from its surroundings. Activating the interior object is what hides the car
 * body.
 */
#include "content/camera/CameraFirstPersonInterior.h"
#include "content/cars/CarBodies.h"
#include "src/camera/CameraAnimator.h"
#include "src/camera/CameraFirstPersonModeHandler.h"
#include "src/camera/FollowCarCameraBehaviour.h"
#include "src/camera/FollowCarFirstPersonCameraBehaviour.h"
#include "src/camera/data/CameraParameters.h"
#include "src/cars/CarVisualConfigurator.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Engine::Color;
using Engine::Vector3;
using Tarvo::Velorun::CameraFirstPersonModeHandler;
using Tarvo::Velorun::FollowCarCameraBehaviour;
using Tarvo::Velorun::FollowCarFirstPersonCameraBehaviour;

constexpr int Size = 96;
constexpr Color Background{0.1f, 0.2f, 0.9f, 1.0f};

// Each channel's share of the sum: the hue of a colour whatever its lighting.
Vector3 Chroma(Color c) {
    // Dividing by the sum removes brightness: (0.8, 0.2, 0.2) and (0.4, 0.1, 0.1) both give about
    // (0.67, 0.17, 0.17). The floor avoids dividing by zero for black, which comes out as all
    // zeros.
    const float sum = std::max(c.r + c.g + c.b, 1e-4f);
    return {c.r / sum, c.g / sum, c.b / sum};
}

bool SameHue(Color a, Color b) { return (Chroma(a) - Chroma(b)).magnitude() < 0.05f; }

// The player's car in a painted body on a straight road (only its collider: the frame shows the car
// against a plain background), and the main camera with its animator drawing into a 96 x 96 target.
class FirstPersonCameraGlTest : public CarTests::CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        // A failed assertion ends SetUp() here with the members below still null, and TearDown()
        // runs all the same.
        ASSERT_TRUE(RenderTests::SharedGlWindow()) << "No GL context: these tests need SDL_VIDEODRIVER=offscreen (Mesa) or a display";
        Tarvo::Velorun::Content::CarBodies::RegisterAll();
        renderer = std::make_unique<Engine::Renderer>();
        target = std::make_unique<Engine::RenderTexture>(Size, Size);
        ASSERT_TRUE(target->Create());
        // Render settings are global, so they start from their defaults here and are reset again
        // in TearDown().
        Engine::RenderSettings::Reset();
        Engine::RenderSettings::SetAmbientLight({0.3f, 0.3f, 0.3f, 1.0f});
        Engine::GameObject* sun = Engine::GameObject::Create("Sun");
        sun->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, 20.0f, 0.0f));
        sun->AddComponent<Engine::Light>();

        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        // The camera is given a raw pointer; the fixture keeps ownership and frees the target
        // after the base TearDown().
        camera->SetTargetTexture(target.get());
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Background);
        animator = cameraObject->AddComponent<Tarvo::Velorun::CameraAnimator>();
        interior = Tarvo::Velorun::Content::CameraFirstPersonInterior::Create(*camera);

        car = PlacePlayerCar(BuildStraightRoad(300.0f, 12.0f), 20.0f);
        ASSERT_NE(car, nullptr);
        auto* configurator = car->gameObject()->AddComponent<Tarvo::Velorun::CarVisualConfigurator>();
        Tarvo::Velorun::CarTier tier;
        // The bodies were registered above, before a car is asked for by its asset name.
        tier.carAssetName = "Comet_T1";
        configurator->SetCar(tier);
        ASSERT_TRUE(configurator->carBody);
        const Engine::Transform* paintSlot = configurator->carBody->transform()->Find("LODs/LOD0/Paint");
        ASSERT_NE(paintSlot, nullptr);
        // The paint colour is read from the material instead of being written down here, so the
        // tests keep working when the body is repainted.
        paint = paintSlot->gameObject()->GetComponent<Engine::MeshRenderer>()->sharedMaterial()->color();
    }

    void TearDown() override {
        // The animator holds a raw pointer to the behaviour, so it must let go before the
        // behaviour is destroyed. It is null when SetUp() stopped early.
        if (animator) animator->ClearCameraBehaviour();
        behaviour.reset();
        CarTestFixture::TearDown();
        Engine::RenderTexture::SetActive(nullptr);
        target.reset();
        renderer.reset();
        Engine::RenderSettings::Reset();
    }

    // Hands the camera to a new behaviour of the given kind with its own tuning.
    template <class Behaviour>
    void Drive(const Tarvo::Velorun::CameraParametersData& parameters) {
        // The fixture owns the behaviour and the animator just borrows it, so it has to outlive
        // its time as the current one.
        behaviour = std::make_unique<Behaviour>(*car, parameters, *map);
        animator->SetCameraBehaviour(behaviour.get());
    }
    void Follow() { Drive<FollowCarCameraBehaviour>(Tarvo::Velorun::CameraParameters::Instance().Data); }
    void FirstPerson() { Drive<FollowCarFirstPersonCameraBehaviour>(Tarvo::Velorun::CameraParameters::FirstPersonInstance().Data); }

    std::unique_ptr<Engine::Texture2D> Draw() {
        renderer->Render();
        // ReadPixels takes its data from the active render texture, so the target is made active
        // for the copy and released afterwards.
        Engine::RenderTexture::SetActive(target.get());
        // The size given here does not matter to callers: they read pixels up to 95 and so depend
        // on ReadPixels fitting the texture to the area it copies.
        auto image = std::make_unique<Engine::Texture2D>(1, 1);
        image->ReadPixels(0, 0, Size, Size);
        Engine::RenderTexture::SetActive(nullptr);
        return image;
    }

    // Pixels of rows [fromY, toY) that satisfy the test; row 0 is the bottom of the frame.
    template <class Test>
    static int CountPixels(const Engine::Texture2D& image, int fromY, int toY, Test test) {
        int count = 0;
        for (int y = fromY; y < toY; ++y)
            for (int x = 0; x < Size; ++x)
                if (test(image.GetPixel(x, y))) ++count;
        return count;
    }

    int PaintPixels(const Engine::Texture2D& image, int fromY = 0, int toY = Size) const {
        return CountPixels(image, fromY, toY, [this](Color c) { return SameHue(c, paint); });
    }

    // Where a part of the interior model shows on the frame.
    Engine::Color PixelOfInteriorPart(const Engine::Texture2D& image, const char* path) const {
        const Engine::Transform* part = interior->transform()->Find(path);
        EXPECT_NE(part, nullptr) << path;
        // EXPECT is used because ASSERT cannot return from a function with a result. Returning the
        // background makes the caller's own check fail too, instead of following a null pointer.
        if (!part) return Background;
        const Vector3 screen = camera->WorldToScreenPoint(part->position());
        // A positive z means the part lies in front of the camera; behind it, the projected x and
        // y would be meaningless.
        EXPECT_GT(screen.z, 0.0f) << path;
        // Clamping keeps the lookup inside the image even when the part projects past its edge.
        return image.GetPixel(std::clamp(static_cast<int>(screen.x), 0, Size - 1),
                              std::clamp(static_cast<int>(screen.y), 0, Size - 1));
    }

    std::unique_ptr<Engine::Renderer> renderer;
    std::unique_ptr<Engine::RenderTexture> target;
    Engine::Camera* camera = nullptr;
    Tarvo::Velorun::CameraAnimator* animator = nullptr;
    CameraFirstPersonModeHandler* interior = nullptr;
    CarTests::PlayerCarActor* car = nullptr;
    // Holds either kind of behaviour, as the first-person one converts to this base type.
    std::unique_ptr<FollowCarCameraBehaviour> behaviour;
    Color paint;
};

TEST_F(FirstPersonCameraGlTest, TheFollowCameraShowsTheCarInItsPaint) {
    Follow();
    Step(60);
    const auto image = Draw();
    // The threshold is 9216 / 50 = 184 pixels, about 2 percent of the frame, so a few stray
    // matches do not pass for a car.
    EXPECT_GT(PaintPixels(*image), Size * Size / 50);
    // From behind and above, the car sits low in the frame.
    EXPECT_GT(PaintPixels(*image, 0, Size / 2), PaintPixels(*image, Size / 2, Size));
}

TEST_F(FirstPersonCameraGlTest, FromTheDriversSeatTheBodyIsHiddenAndTheInteriorDrawn) {
    FirstPerson();
    Step(60);
    // The seat looks over the car's own roof and bonnet while nothing hides them.
    EXPECT_GT(PaintPixels(*Draw(), 0, Size / 2), Size * Size / 50);

    // The check above proved that paint is visible from this seat, so finding none after this call
    // means the body was hidden and not merely out of view.
    interior->gameObject()->SetActive(true);
    Step(10);
    const auto image = Draw();
    EXPECT_EQ(PaintPixels(*image, 0, Size / 2), 0);
    for (const char* part : {"CarInnerRotatePivot/Dashboard", "CarInnerRotatePivot/SteeringWheel/Rim"}) {
        const Color seen = PixelOfInteriorPart(*image, part);
        EXPECT_FALSE(RenderTests::Near(seen, Background)) << part << " " << ::testing::PrintToString(seen);
        EXPECT_FALSE(SameHue(seen, paint)) << part;
    }
    // More than 921 of the 4608 pixels in the lower half must be covered, so the interior has to
    // fill a real part of the view and not just the two sampled points.
    EXPECT_GT(CountPixels(*image, 0, Size / 2, [](Color c) { return !RenderTests::Near(c, Background); }), Size * Size / 10);
}

TEST_F(FirstPersonCameraGlTest, PuttingTheInteriorAwayBringsTheBodyBack) {
    Follow();
    Step(60);
    const int shown = PaintPixels(*Draw());
    // With nothing shown at the start, the comparisons below would hold even if the car were never
    // drawn.
    ASSERT_GT(shown, 0);
    interior->gameObject()->SetActive(true);
    // No step runs between these draws, so hiding and restoring must take effect within
    // SetActive() itself. Nothing moves either, which is why the last count can be required to
    // match exactly.
    EXPECT_EQ(PaintPixels(*Draw()), 0);
    interior->gameObject()->SetActive(false);
    EXPECT_EQ(PaintPixels(*Draw()), shown);
}

} // namespace
