/*
 * Checks the first-person interior's handler together with a player's car. Activating the interior
 * object hides the car's renderers and deactivating it brings them back; while active, the
 * interior turns after the car frame by frame and its steering wheel eases back towards zero. The
 * tests act through SetActive() and RunFrames() and read the renderers and transforms directly.
 */
#include "src/camera/CameraFirstPersonModeHandler.h"

#include "content/camera/CameraFirstPersonInterior.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tarvo::Velorun::CameraFirstPersonModeHandler;

// The interior overlay under a still camera, and the player's car standing on a straight road.
class CameraFirstPersonModeHandlerTest : public CarTests::CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        handler = Tarvo::Velorun::Content::CameraFirstPersonInterior::Create(*camera);
        car = PlacePlayerCar(BuildStraightRoad(200.0f, 12.0f), 20.0f);
        ASSERT_NE(car, nullptr);
        // Physics must not move the car, because the turning test sets its rotation by hand and
        // measures the interior against it.
        car->GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    }

    Engine::MeshRenderer* AddCarRenderer(const char* name) {
        Engine::GameObject* part = Engine::GameObject::Create(name);
        part->transform()->SetParent(car->transform(), false);
        return part->AddComponent<Engine::MeshRenderer>();
    }

    Engine::Camera* camera = nullptr;
    CameraFirstPersonModeHandler* handler = nullptr;
    CarTests::PlayerCarActor* car = nullptr;
};

TEST_F(CameraFirstPersonModeHandlerTest, ShowingTheInteriorHidesTheCarAndHidingItRestoresOnlyWhatItHid) {
    Engine::MeshRenderer* body = AddCarRenderer("Body");
    Engine::MeshRenderer* switchedOff = AddCarRenderer("Lights");
    Engine::MeshRenderer* destroyed = AddCarRenderer("Spoiler");
    // Switched off before the interior shows, so the handler must remember that it did not hide
    // this one and leave it off when it restores the others.
    switchedOff->SetEnabled(false);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        handler->gameObject()->SetActive(true);
        EXPECT_FALSE(body->enabled());
        EXPECT_FALSE(switchedOff->enabled());
        // Destroyed while hidden, so restoring has to cope with a renderer that is gone; the
        // second round repeats the cycle without it.
        if (round == 0) Engine::World::DestroyImmediate(destroyed->gameObject());
        handler->gameObject()->SetActive(false);
        EXPECT_TRUE(body->enabled());
        EXPECT_FALSE(switchedOff->enabled());
    }
}

TEST_F(CameraFirstPersonModeHandlerTest, TheInteriorTurnsAfterTheCarAndTheSteeringWheelSettles) {
    handler->gameObject()->SetActive(true);
    // The car turns after the interior is activated, so the interior starts 90 degrees behind it.
    car->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Engine::Vector3 wheelAngles = handler->steeringWheel->localEulerAngles();
    wheelAngles.z = 30.0f;
    handler->steeringWheel->SetLocalEulerAngles(wheelAngles);
    // Each 0.02 s frame closes 3 x 0.02 of the interior's turn and 0.02 of the wheel's angle.
    struct Case {
        int frames;
        float interiorDegreesLeft;
        float wheelDegrees;
    };
    int ran = 0;
    for (const Case c : {Case{1, 90.0f * 0.94f, 30.0f * 0.98f},
                         Case{10, 90.0f * std::pow(0.94f, 10.0f), 30.0f * std::pow(0.98f, 10.0f)}}) {
        // The frame counts are totals from the start, so the second case runs nine more frames, to
        // about 48.5 degrees left for the interior and 24.5 for the wheel.
        RunFrames(c.frames - ran);
        ran = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_NEAR(Engine::Quaternion::Angle(handler->carInnerRotatePivot->rotation(), car->transform()->rotation()),
                    c.interiorDegreesLeft, 0.3f);
        // DeltaAngle gives a signed difference, so a reading just under 360 would count as
        // slightly below zero.
        EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, handler->steeringWheel->localEulerAngles().z), c.wheelDegrees, 0.3f);
    }
}

} // namespace
