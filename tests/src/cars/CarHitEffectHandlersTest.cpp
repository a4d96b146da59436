/*
 * Exercises the handlers that play an effect when a car hits an obstacle or that get ready for a
 * fall, mostly by raising global events directly instead of staging real collisions. The fixture
 * holds a player's car and a stub car, and Count adds up a handler's start and finish callbacks. A
 * test raises an event for one of the cars, runs frames and compares the counts.
 */
#include "src/cars/CarFallCollisionHandler.h"
#include "src/cars/CarObstacleCollisionHandler.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "tests/src/cars/CarTestFixture.h"
#include "tests/src/cars/StubCarActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace CarTests {
namespace {

using Engine::Vector3;
using Tarvo::The;
using Tarvo::Velorun::CarActor;
using Tarvo::Velorun::CarCrashData;
using Tarvo::Velorun::CarFallCollisionHandler;
using Tarvo::Velorun::CarObstacleCollisionHandler;
using Tarvo::Velorun::CarHitEffectHandlerBase;

class CarHitEffectHandlersTest : public CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        car = PlacePlayerCar(BuildStraightRoad(600.0f, 12.0f), 10.0f);
        ASSERT_NE(car, nullptr);
        otherCar = Engine::GameObject::Create("Other")->AddComponent<StubCarActor>();
    }

    void Count(CarHitEffectHandlerBase& handler) {
        handler.onEffectStart += [this] { ++started; };
        handler.onEffectFinish += [this] { ++finished; };
    }

    // The event is shared and only names the car that was hit, so each handler has to filter by
    // car itself.
    void Hit(CarActor* hitCar) { The::EventManager().CarCollidedWithObstacle.Invoke(hitCar, CarCrashData(Vector3::zero(), 0.0f)); }

    PlayerCarActor* car = nullptr;
    StubCarActor* otherCar = nullptr;
    int started = 0;
    int finished = 0;
};

TEST_F(CarHitEffectHandlersTest, AnObstacleHitOfTheWatchedCarPlaysTheEffectForItsDuration) {
    auto* handler = Engine::GameObject::Create("Effect")->AddComponent<CarObstacleCollisionHandler>();
    handler->targetCar = car;
    Count(*handler);
    Hit(otherCar);
    EXPECT_EQ(started, 0);
    Hit(car);
    EXPECT_EQ(started, 1);
    RunFrames(45);
    EXPECT_EQ(finished, 0);
    // The effect is still running after 45 frames and done by 55, so its duration lies between the
    // two.
    RunFrames(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(CarHitEffectHandlersTest, HitsWithinTheThresholdCountOnceAndLaterOnesRestartTheEffect) {
    auto* handler = Engine::GameObject::Create("Effect")->AddComponent<CarObstacleCollisionHandler>();
    handler->targetCar = car;
    Count(*handler);
    Hit(car);
    RunFrames(2);
    Hit(car);
    EXPECT_EQ(started, 1);
    // The second hit came 2 frames after the first, inside the threshold. These frames put the
    // next one 7 frames after the first, which is outside it.
    RunFrames(5);
    Hit(car);
    EXPECT_EQ(started, 2);
    // The restart stopped the first run: only the second one finishes.
    RunFrames(60);
    EXPECT_EQ(finished, 1);
}

TEST_F(CarHitEffectHandlersTest, PlayerOnlyAcceptsThePlayersCarWhateverTheTarget) {
    auto* handler = Engine::GameObject::Create("Effect")->AddComponent<CarObstacleCollisionHandler>();
    handler->playerOnly = true;
    // The target is the stub car, yet with playerOnly set its hits are refused and those of the
    // player's car are taken.
    handler->targetCar = otherCar;
    Count(*handler);
    Hit(otherCar);
    EXPECT_EQ(started, 0);
    Hit(car);
    EXPECT_EQ(started, 1);
}

TEST_F(CarHitEffectHandlersTest, ADisabledHandlerIgnoresHits) {
    auto* handler = Engine::GameObject::Create("Effect")->AddComponent<CarObstacleCollisionHandler>();
    handler->targetCar = car;
    Count(*handler);
    handler->SetEnabled(false);
    Hit(car);
    EXPECT_EQ(started, 0);
}

TEST_F(CarHitEffectHandlersTest, AFallHandlerGetsReadyHighAboveTheRoadAndACrashClearsIt) {
    auto* handler = Engine::GameObject::Create("Landing")->AddComponent<CarFallCollisionHandler>();
    handler->targetCar = car;
    Count(*handler);
    car->EnableCarAcceleration();
    // The test car rests about 0.6 above the road sample.
    handler->minFallHeight = 2.0f;
    RunFrames(40);
    EXPECT_FALSE(handler->ReadyToFall());
    // From its rest height of about 0.6 the car goes to about 5.6 and falls little in 3 frames, so
    // it is still above the limit of 2.
    car->Rigidbody()->SetPosition(car->Rigidbody()->position() + Vector3::up() * 5.0f);
    RunFrames(3);
    EXPECT_GT(car->HeightAboveRoad(), handler->minFallHeight);
    EXPECT_TRUE(handler->ReadyToFall());
    // Only the death of the watched car clears readiness, and neither becoming ready nor losing it
    // starts the effect.
    The::EventManager().CarDead.Invoke(otherCar);
    EXPECT_TRUE(handler->ReadyToFall());
    The::EventManager().CarDead.Invoke(car);
    EXPECT_FALSE(handler->ReadyToFall());
    EXPECT_EQ(started, 0);
}

} // namespace
} // namespace CarTests
