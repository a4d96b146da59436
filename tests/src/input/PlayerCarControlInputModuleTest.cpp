/*
 * Steers a car with a scripted finger and compares its target lateral offset with values worked
 * out from the game parameters. The fixture puts the finger into the loop, places the car on a
 * straight road and activates the module; a test then moves the finger, runs frames and reads the
 * car. Two effects add to the offset: the swipe itself, and a drift that goes on while the finger
 * rests far enough from the centre on the side it swiped towards.
 */
#include "src/input/PlayerCarControlInputModule.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/GlobalGameParameters.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace CarTests {
namespace {

using Tarvo::The;
using Tarvo::Velorun::GlobalGameParameters;
using Tarvo::Velorun::Input::InputController;
using Tarvo::Velorun::Input::PlayerCarControlInputModule;
using Direction = PlayerCarControlInputModule::ESwipeHorizontalDirection;

class SwipeSteering : public CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        // At this width one screen pixel counts as one reference pixel, so tests can give finger
        // positions in reference pixels directly.
        Engine::Screen::SetSize(1080, 1920);
        loop->AddModule(&finger);
        car = PlacePlayerCar(BuildStraightRoad(900.0f, 20.0f), 10.0f);
        ASSERT_NE(car, nullptr);
        module = &InputController::Instance().SetInputModule<PlayerCarControlInputModule>();
        InputController::Instance().SetIsActive(true);
        inputStates.clear();
        // Subscribed after the module has been selected and activated, so state changes raised by
        // that setup do not get into the list.
        The::EventManager().PlayerInputStateChanged.Subscribe([this](bool touching) { inputStates.push_back(touching); });
        RunFrames(2);
    }
    void TearDown() override {
        // The screen size is global and one test doubles it, so it is put back for whatever runs
        // next.
        Engine::Screen::SetSize(1080, 1920);
        CarTestFixture::TearDown();
    }

    float ReferencePixelsToOffset(float pixels) const {
        return pixels / GlobalGameParameters::Instance().SwipeLengthToOffsetByOneUnit;
    }
    // Lateral offset per frame of the drift with the finger this far from the centre (reference pixels).
    float DriftPerFrame(float fromCentre) const {
        const GlobalGameParameters& parameters = GlobalGameParameters::Instance();
        // The distance from the centre picks a point in the position range, and the same point in
        // the speed range gives the speed; the factor 0.02 turns that into the step of one frame.
        // The side is lost in abs, so the caller has to supply the sign.
        const float t = parameters.ConstantLateralOffsetScreenXPositionRange.GetInverseLerpValue(std::abs(fromCentre));
        return parameters.ConstantLateralOffsetChangingSpeedRange.Lerp(t) * 0.02f;
    }

    Engine::ScriptedInput finger;
    PlayerCarActor* car = nullptr;
    PlayerCarControlInputModule* module = nullptr;
    std::vector<bool> inputStates;
};

TEST_F(SwipeSteering, ATouchThatNeverMovesAcceleratesButNeverDrifts) {
    // 460 pixels right of the centre, farther out than the 160 that make a swiping finger drift
    // below. The missing swipe is thus what keeps the offset at zero.
    finger.Press({1000.0f, 600.0f});
    RunFrames(40);
    EXPECT_TRUE(car->IsAccelerating());
    EXPECT_GT(car->SpeedInKmPerHour(), 10.0f);
    EXPECT_EQ(module->LastSwipeDirection(), Direction::None);
    EXPECT_FLOAT_EQ(car->TargetLateralOffset(), 0.0f);
    finger.Release();
    RunFrames(1);
    EXPECT_FALSE(car->IsAccelerating());
    EXPECT_EQ(inputStates, (std::vector<bool>{true, false}));
}

TEST_F(SwipeSteering, SlowMovementAccumulatesIntoASwipeStepEverySecondFrame) {
    float x = 540.0f;
    finger.Press({x, 600.0f});
    RunFrames(1);
    std::vector<float> steps;
    float last = car->TargetLateralOffset();
    for (int frame = 0; frame < 20; ++frame) {
        // One frame's 0.3 pixels are too few for a step but are kept, and the second frame brings
        // them to 0.6, which is applied at once. Twenty frames therefore give ten steps of 0.6, at
        // the odd indices. The finger ends 6 pixels from the centre, too near for drift to mix in.
        x += 0.3f;
        finger.MoveTo({x, 600.0f});
        RunFrames(1);
        steps.push_back(car->TargetLateralOffset() - last);
        last = car->TargetLateralOffset();
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i % 2 == 0)
            EXPECT_FLOAT_EQ(steps[i], 0.0f) << i;
        else
            EXPECT_NEAR(steps[i], ReferencePixelsToOffset(0.6f), 1e-4f) << i;
    }
    EXPECT_EQ(module->LastSwipeDirection(), Direction::Right);
}

TEST_F(SwipeSteering, DriftFollowsTheLastSwipeOnlyOnItsSideBeyondTheDeadZone) {
    struct Case {
        float press;
        float swipeTo;
        float driftSign;
    };
    const float centre = 540.0f;
    // In order: right and 160 right of the centre, drifts right; right but still 240 left of it,
    // no drift; left but still 240 right of it, no drift; left and 160 left of it, drifts left;
    // right but just 100 off the centre, inside the dead zone.
    for (const Case& c : {Case{540.0f, 700.0f, 1.0f}, Case{200.0f, 300.0f, 0.0f}, Case{880.0f, 780.0f, 0.0f},
                          Case{540.0f, 380.0f, -1.0f}, Case{540.0f, 640.0f, 0.0f}}) {
        // The cases share one car, so the drift of the case before has to be wiped out.
        car->SetTargetLateralOffset(0.0f);
        finger.Press({c.press, 600.0f});
        RunFrames(1);
        finger.MoveTo({c.swipeTo, 600.0f});
        RunFrames(1);
        const float afterSwipe = car->TargetLateralOffset();
        // In its own frame the swipe accounts for the whole change; the drift is measured from
        // here on.
        EXPECT_NEAR(afterSwipe, ReferencePixelsToOffset(c.swipeTo - c.press), 1e-4f) << c.press << " -> " << c.swipeTo;
        RunFrames(10);
        EXPECT_NEAR(car->TargetLateralOffset() - afterSwipe, c.driftSign * 10.0f * DriftPerFrame(c.swipeTo - centre), 1e-3f)
            << c.press << " -> " << c.swipeTo;
        // The finger must be up for a frame, or the jump to the next case's press position would
        // belong to the same touch.
        finger.Release();
        RunFrames(1);
    }
}

TEST_F(SwipeSteering, OnAWideScreenTwoPixelsAreOneReferencePixel) {
    Engine::Screen::SetSize(2160, 3840);
    finger.Press({1080.0f, 600.0f});
    RunFrames(1);
    // 0.8 screen pixels are 0.4 reference pixels, too few for a step. The next move brings the
    // total to 2 screen pixels, and the offset is that of 1.0 and not 0.6, so the first part was
    // not dropped.
    finger.MoveTo({1080.8f, 600.0f});
    RunFrames(1);
    EXPECT_FLOAT_EQ(car->TargetLateralOffset(), 0.0f);
    finger.MoveTo({1082.0f, 600.0f});
    RunFrames(1);
    EXPECT_NEAR(car->TargetLateralOffset(), ReferencePixelsToOffset(1.0f), 1e-5f);
}

TEST_F(SwipeSteering, DeactivatingWhileTheFingerIsDownEndsTheTouchAndLetsTheCarCoast) {
    finger.Press({540.0f, 600.0f});
    RunFrames(60);
    ASSERT_TRUE(car->IsAccelerating());
    const float speed = car->SpeedInKmPerHour();
    InputController::Instance().SetIdleInputModule();
    // Checked before another frame runs: the switch itself has to end the touch, as the finger is
    // never released here.
    EXPECT_FALSE(module->IsTouchStarted());
    EXPECT_FALSE(car->IsAccelerating());
    EXPECT_EQ(inputStates, (std::vector<bool>{true, false}));
    // The finger is still down during these frames, yet the replaced module must not start a new
    // touch with it.
    RunFrames(30);
    EXPECT_FALSE(car->IsAccelerating());
    EXPECT_LT(car->SpeedInKmPerHour(), speed);
}

} // namespace
} // namespace CarTests
