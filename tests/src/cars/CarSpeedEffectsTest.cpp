/*
 * Drives the player's car through a range of speeds, or lifts it off the road, and checks after
 * each frame that its visual effects match the car's state at that moment. SetUp places the car,
 * each test attaches one kind of effect, and SpeedUpAndBrake supplies the speed changes and calls
 * the test's check. Expected values are computed from the car's measured speed or height, not from
 * a fixed timetable. Flags record which states occurred, so a run that stays on one side of a
 * limit fails.
 */
#include "src/cars/CarNeonHandler.h"
#include "src/cars/ParticlesHandlerByCarSpeed.h"
#include "src/cars/TrailLifetimeByCarSpeed.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <functional>

namespace VFXTests {
namespace {

using Engine::AnimationCurve;
using Engine::GameObject;
using Engine::Vector3;
using Tarvo::VFX::ParticlesHandlerByCarSpeed;

class CarSpeedEffectsTest : public CarTests::CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        // The road is long because the car needs room to pass the highest speed asked for and then
        // to brake, all in one run.
        car = PlacePlayerCar(BuildStraightRoad(1500.0f, 10.0f), 20.0f);
        ASSERT_NE(car, nullptr);
    }

    GameObject* ChildOfCar(const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(car->transform(), false);
        return child;
    }

    // Speeds the car up past `high`, then brakes it below `low`, checking after every frame.
    void SpeedUpAndBrake(float high, float low, const std::function<void()>& check) {
        // Both loops stop after 1000 frames, so a car that does not reach the wanted speed fails
        // the assertion after the loop instead of hanging the test. An ASSERT inside the check
        // leaves only that one call, and the drive goes on.
        car->EnableCarAcceleration();
        for (int frame = 0; frame < 1000 && car->SpeedInKmPerHour() <= high; ++frame) {
            RunFrames(1);
            check();
        }
        ASSERT_GT(car->SpeedInKmPerHour(), high);
        car->StartStopping();
        for (int frame = 0; frame < 1000 && car->SpeedInKmPerHour() >= low; ++frame) {
            RunFrames(1);
            check();
        }
        ASSERT_LT(car->SpeedInKmPerHour(), low);
    }

    Tarvo::Velorun::PlayerCarActor* car = nullptr;
};

TEST_F(CarSpeedEffectsTest, ParticlesEmitOnlyOnTheirSideOfTheSpeedThreshold) {
    constexpr float Threshold = 60.0f;
    struct Case {
        bool playWhenAbove;
        bool playerCar;  // instead of a set car
    };
    struct Watched {
        Case c;
        Engine::ParticleSystem* system;
        bool emitted = false;
        bool stopped = false;
    };
    std::vector<Watched> watched;
    // The third case leaves the handler's car unset and relies on the playerCar flag to find the
    // same car.
    for (const Case c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        GameObject* object = GameObject::Create("SpeedParticles");
        auto* system = GameObject::Create("Particles")->AddComponent<Engine::ParticleSystem>();
        // With playing on awake switched off, emission seen later comes from the handler and not
        // from the system's own start.
        system->settings().playOnAwake = false;
        // The handler is not given the system directly; this child link is what connects the two.
        system->transform()->SetParent(object->transform(), false);
        auto* handler = object->AddComponent<ParticlesHandlerByCarSpeed>();
        handler->playWhenAbove = c.playWhenAbove;
        handler->SpeedThreshold = Threshold;
        handler->playerCar = c.playerCar;
        if (!c.playerCar) handler->car = car;
        watched.push_back({c, system});
    }
    // The speed rises above 80 and then falls below 30, so the threshold of 60 is crossed in both
    // directions.
    SpeedUpAndBrake(Threshold + 20.0f, Threshold - 30.0f, [&] {
        const float speed = car->SpeedInKmPerHour();
        for (Watched& w : watched) {
            // Both comparisons are strict, so at exactly 60 neither kind of handler is expected to
            // emit.
            const bool expected = w.c.playWhenAbove ? speed > Threshold : speed < Threshold;
            ASSERT_EQ(w.system->isEmitting(), expected) << w.c.playWhenAbove << w.c.playerCar << " at " << speed;
            (expected ? w.emitted : w.stopped) = true;
        }
    });
    for (const Watched& w : watched) {
        EXPECT_TRUE(w.emitted);
        EXPECT_TRUE(w.stopped);
    }
}

TEST_F(CarSpeedEffectsTest, TrailsLastTheCurveValueAtTheSpeedShareOfTheMaximum) {
    GameObject* object = ChildOfCar("Trails");
    auto* trail = object->AddComponent<Engine::TrailRenderer>();
    auto* lifetime = object->AddComponent<Tarvo::VFX::TrailLifetimeByCarSpeed>();
    lifetime->maxSpeed = 100.0f;
    // The curve takes the share of the maximum speed: at 50 of 100 the trail lasts 0.275, halfway
    // between 0.05 and 0.5.
    lifetime->timeToSpeedCurve = AnimationCurve::Linear(0.0f, 0.05f, 1.0f, 0.5f);
    lifetime->Trails = {trail};
    bool capped = false;
    // Going to 120 takes the share above 1, where the expected time stays at the curve's end value
    // of 0.5. The capped flag proves that this part was reached.
    SpeedUpAndBrake(120.0f, 20.0f, [&] {
        const float share = car->SpeedInKmPerHour() / lifetime->maxSpeed;
        capped = capped || share > 1.0f;
        ASSERT_NEAR(trail->time(), lifetime->timeToSpeedCurve.Evaluate(Engine::Mathf::Clamp01(share)), 1e-5f);
    });
    // The actor was found among the parents.
    EXPECT_EQ(lifetime->car.Get(), car);
    EXPECT_TRUE(capped);
}

TEST_F(CarSpeedEffectsTest, NeonFadesWithTheHeightAboveTheRoad) {
    auto material = std::make_shared<Engine::Material>();
    material->SetColor({0.2f, 0.9f, 1.0f, 0.8f});
    auto* renderer = ChildOfCar("Neon")->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    auto* neon = car->gameObject()->AddComponent<Tarvo::VFX::CarNeonHandler>();
    neon->Car = car;
    neon->maxHeight = 2.0f;
    neon->heightToAlphaCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.25f);
    // Setting the renderer reads the material's alpha as the value on the ground, so the material
    // needs its colour before this call.
    neon->SetNeonRend(renderer);
    EXPECT_FLOAT_EQ(neon->onGroundAlpha, 0.8f);

    car->EnableCarAcceleration();
    RunFrames(10);
    // Four units is twice maxHeight, so the car starts above the fading range and falls back
    // through it during the 150 frames.
    car->Rigidbody()->SetPosition(car->transform()->position() + Vector3(0.0f, 4.0f, 0.0f));
    bool high = false;
    bool low = false;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        const float share = car->HeightAboveRoad() / neon->maxHeight;
        (share > 1.0f ? high : low) = true;
        const Engine::Color shown = renderer->propertyBlock().GetColor(material->color());
        // The curve scales the ground alpha instead of replacing it: at height 1 the share is 0.5,
        // the curve gives 0.625, and the alpha shown is 0.5. From height 2 upwards it stays at
        // 0.2.
        ASSERT_NEAR(shown.a, neon->heightToAlphaCurve.Evaluate(Engine::Mathf::Clamp01(share)) * 0.8f, 1e-5f) << frame;
        // The blue part has to stay as the material set it, since only the alpha may change.
        ASSERT_EQ(shown.b, 1.0f);
    }
    EXPECT_TRUE(high);
    EXPECT_TRUE(low);
    // Only this car's renderer fades.
    EXPECT_EQ(material->color().a, 0.8f);
}

} // namespace
} // namespace VFXTests
