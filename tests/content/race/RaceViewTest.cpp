/*
 * Races a level on autopilot to check that the driver's seat camera and the outside camera swap on
 * request, and that the finish leaves the player outside with no way back. Each test calls Begin
 * first, which starts the session and builds the view on it, then runs frames and compares the
 * view's own flag with the animator's current behaviour and the interior object's active state.
 */
#include "content/race/RaceView.h"

#include "content/camera/CameraFirstPersonInterior.h"
#include "src/camera/CameraAnimator.h"
#include "src/camera/FollowCarFirstPersonCameraBehaviour.h"
#include "src/camera/data/CameraParameters.h"
#include "src/cars/PlayerCarActor.h"
#include "tests/src/level/RaceFixture.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Tarvo::Velorun::CameraAnimator;
using Tarvo::Velorun::FollowCarFirstPersonCameraBehaviour;
using Tarvo::Velorun::PlayerCarActor;
using Tarvo::Velorun::RaceView;

// A shipped level's race with its view, the autopilot driving the player's car.
class RaceViewTest : public RaceTests::RaceFixture {
protected:
    void TearDown() override {
        // The view is built on the session, so it goes first, before the base fixture starts its
        // own teardown.
        view.reset();
        RaceFixture::TearDown();
    }

    void Begin(bool firstPerson) {
        std::string error;
        session = Tarvo::Velorun::RaceSession::Begin({.level = "Railway_1", .seed = 7}, &finger, error);
        ASSERT_NE(session, nullptr) << error;
        view = std::make_unique<RaceView>(*session, firstPerson);
        animator = view->CameraObject()->GetComponent<CameraAnimator>();
        const Engine::Transform* found =
            view->CameraObject()->transform()->Find(Tarvo::Velorun::Content::CameraFirstPersonInterior::ObjectName);
        ASSERT_NE(found, nullptr);
        interior = found->gameObject();
    }

    // The cast's pointer becomes the answer: false for another kind of behaviour and also when
    // there is none, as after the finish.
    bool CameraAtTheSeat() const { return dynamic_cast<FollowCarFirstPersonCameraBehaviour*>(animator->CurrentCameraBehaviour()); }

    // The camera in the player car's frame.
    Engine::Vector3 CameraFromTheCar() const {
        return PlayerCarActor::Current()->transform()->InverseTransformPoint(view->CameraObject()->transform()->position());
    }

    std::unique_ptr<RaceView> view;
    CameraAnimator* animator = nullptr;
    Engine::GameObject* interior = nullptr;
};

TEST_F(RaceViewTest, ARaceStartedFromTheDriversSeatTogglesToTheFollowCameraAndBack) {
    Begin(true);
    const float seatHeight = Tarvo::Velorun::CameraParameters::FirstPersonInstance().Data.OffsetFromCarAtMinSpeed.y;
    // Each value is the mode expected at the top of a round; the toggle at the bottom leads to the
    // next one. The last toggle is only checked for being accepted.
    for (bool firstPerson : {true, false, true}) {
        SCOPED_TRACE(firstPerson);
        RunFrames(100);
        EXPECT_EQ(view->IsFirstPersonMode(), firstPerson);
        EXPECT_EQ(CameraAtTheSeat(), firstPerson);
        EXPECT_EQ(interior->activeSelf(), firstPerson);
        const Engine::Vector3 camera = CameraFromTheCar();
        if (firstPerson) {
            EXPECT_NEAR(camera.y, seatHeight, 0.2f);
            EXPECT_NEAR(camera.z, 0.0f, 0.5f);
        } else {
            EXPECT_LT(camera.z, -3.0f);
        }
        EXPECT_TRUE(view->ToggleCameraMode());
    }
}

TEST_F(RaceViewTest, TheFinishIsSeenFromOutsideTheCar) {
    Begin(true);
    // Stops after 40000 frames at the latest, so a race that never ends fails at the completed
    // check instead of hanging the run.
    for (int frame = 0; frame < 40000 && !session->IsOver(); frame += 50) RunFrames(50);
    ASSERT_TRUE(session->Report().completed) << session->Report().failure;
    EXPECT_FALSE(view->IsFirstPersonMode());
    EXPECT_FALSE(interior->activeSelf());
    EXPECT_EQ(animator->CurrentCameraBehaviour(), nullptr);
    // The refused toggle must also leave the mode alone, hence the second look at the flag.
    EXPECT_FALSE(view->ToggleCameraMode());
    EXPECT_FALSE(view->IsFirstPersonMode());
}

} // namespace
