/*
 * Steps a seeded race and checks that the level's first-person flag, the active camera behaviour,
 * the camera's position and the visibility of the car interior agree. Begin starts the race and
 * looks up the camera parts, which the tests then compare after running frames.
 */
#include "content/camera/CameraFirstPersonInterior.h"
#include "content/scenes/MainScene.h"
#include "src/camera/CameraAnimator.h"
#include "src/camera/FollowCarFirstPersonCameraBehaviour.h"
#include "src/camera/data/CameraParameters.h"
#include "src/cars/PlayerCarActor.h"
#include "src/flow/Level.h"
#include "tests/src/level/RaceFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tarvo::Velorun::CameraAnimator;
using Tarvo::Velorun::FollowCarFirstPersonCameraBehaviour;
using Tarvo::Velorun::Level;
using Tarvo::Velorun::PlayerCarActor;

// A shipped level's race on the main scene's camera rig, the autopilot driving the player's car.
class LevelCameraTest : public RaceTests::RaceFixture {
protected:
    // Has to come first in a test: it sets camera, animator and interior, which the helpers use
    // without a null check.
    void Begin(bool firstPerson) {
        Tarvo::Velorun::Content::MainScene::BuildStage();
        std::string error;
        session = Tarvo::Velorun::RaceSession::Begin({.level = "Railway_1", .seed = 7}, &finger, error);
        ASSERT_NE(session, nullptr) << error;
        while (!session->IsStarted()) RunFrames(1);
        ASSERT_NE(Level::Current(), nullptr);
        // A level starts in the follow view, so one toggle puts the camera in the driver's seat.
        // It has to wait until the level exists.
        if (firstPerson) Level::Current()->ToggleCameraMode();
        camera = Engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        animator = camera->gameObject()->GetComponent<CameraAnimator>();
        const Engine::Transform* found = camera->transform()->Find(Tarvo::Velorun::Content::CameraFirstPersonInterior::ObjectName);
        ASSERT_NE(found, nullptr);
        interior = found->gameObject();
    }

    // The cast gives null for another behaviour and also when there is none, so both count as not
    // at the seat.
    bool CameraAtTheSeat() const { return dynamic_cast<FollowCarFirstPersonCameraBehaviour*>(animator->CurrentCameraBehaviour()); }

    // The camera in the player car's frame.
    Engine::Vector3 CameraFromTheCar() const {
        return PlayerCarActor::Current()->transform()->InverseTransformPoint(camera->transform()->position());
    }

    Engine::Camera* camera = nullptr;
    CameraAnimator* animator = nullptr;
    Engine::GameObject* interior = nullptr;
};

TEST_F(LevelCameraTest, ARaceStartedFromTheDriversSeatTogglesToTheFollowCameraAndBack) {
    Begin(true);
    const float seatHeight = Tarvo::Velorun::CameraParameters::FirstPersonInstance().Data.OffsetFromCarAtMinSpeed.y;
    for (bool firstPerson : {true, false, true}) {
        SCOPED_TRACE(firstPerson);
        // Gives the last toggle time to take effect before anything is measured.
        RunFrames(100);
        EXPECT_EQ(Level::Current()->IsCameraFirstPerson(), firstPerson);
        EXPECT_EQ(CameraAtTheSeat(), firstPerson);
        EXPECT_EQ(interior->activeSelf(), firstPerson);
        const Engine::Vector3 offset = CameraFromTheCar();
        if (firstPerson) {
            EXPECT_NEAR(offset.y, seatHeight, 0.2f);
            EXPECT_NEAR(offset.z, 0.0f, 0.5f);
        } else {
            // In the car's frame a negative z lies behind it, whatever its heading on the track.
            EXPECT_LT(offset.z, -3.0f);
        }
        Level::Current()->ToggleCameraMode();
    }
}

TEST_F(LevelCameraTest, TheFinishIsSeenFromOutsideTheCar) {
    Begin(true);
    // A frame is 0.02 s, so this allows 800 seconds of racing and looks for the end once a second.
    for (int frame = 0; frame < 40000 && !session->IsOver(); frame += 50) RunFrames(50);
    // Checked first so that a race that failed or ran out of time is reported as such, not as a
    // wrong camera.
    ASSERT_TRUE(session->Report().completed) << session->Report().failure;
    ASSERT_NE(Level::Current(), nullptr);
    EXPECT_TRUE(Level::Current()->IsCompleted());
    EXPECT_FALSE(Level::Current()->IsCameraFirstPerson());
    EXPECT_FALSE(interior->activeSelf());
    EXPECT_EQ(animator->CurrentCameraBehaviour(), nullptr);
}

} // namespace
