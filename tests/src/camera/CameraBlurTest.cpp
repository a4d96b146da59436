/*
 * Checks how race events drive the camera's blur. The fixture puts the blur on a camera object;
 * the tests raise events on the shared EventManager and read the outcome from the blur and its
 * motion and radial effects. Race start and finish switch it on and off, and the car's speed sets
 * how strong it is.
 */
#include "src/camera/CameraBlur.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::The;
using Tarvo::Velorun::CameraBlur;

class CameraBlurTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->AddComponent<Engine::Camera>();
        blur = object->AddComponent<CameraBlur>();
    }
    CameraBlur* blur = nullptr;
};

TEST_F(CameraBlurTest, MotionBlurRunsFromRaceStartToFinish) {
    EXPECT_EQ(The::CameraBlur(), blur);
    EXPECT_FALSE(blur->Enabled());
    The::EventManager().RaceStarted.Invoke();
    EXPECT_TRUE(blur->Enabled());
    The::EventManager().PlayerFinished.Invoke();
    EXPECT_FALSE(blur->Enabled());
    blur->SetEnabled(true);
    EXPECT_TRUE(blur->motionBlur->enabled());
}

TEST_F(CameraBlurTest, SpeedSkipsTheMotionBlurBelowEightyAndDrivesTheRadialBlur) {
    blur->playerCarSpeedRangeForRadialBlur = {100.0f, 200.0f};
    struct Case {
        float speed;
        bool skip;
        float power;
    };
    // The expected power is the speed's place in the 100 to 200 range, held between 0 and 1: 150
    // gives (150 - 100) / 100 = 0.5 and 400 stops at 1. The pair 79.9 and 80 pins the skip limit,
    // with 80 itself no longer skipped.
    for (const Case& c : {Case{0.0f, true, 0.0f}, Case{79.9f, true, 0.0f}, Case{80.0f, false, 0.0f},
                          Case{150.0f, false, 0.5f}, Case{400.0f, false, 1.0f}}) {
        SCOPED_TRACE(c.speed);
        The::EventManager().PlayerCarSpeedChanged.Invoke(c.speed);
        EXPECT_EQ(blur->SkipEffect(), c.skip);
        EXPECT_EQ(blur->motionBlur->strength() == 0.0f, c.skip);
        EXPECT_NEAR(blur->EffectPower(), c.power, 1e-5f);
        EXPECT_EQ(blur->radialBlur->enabled(), c.power >= CameraBlur::MinEffectPower);
    }
}

TEST_F(CameraBlurTest, DestroyedBlurNoLongerListens) {
    // The blur pointer dangles from here on, so the test must not use it, and the events below
    // must not reach the destroyed component.
    Engine::DestroyImmediate(blur->gameObject());
    The::EventManager().RaceStarted.Invoke();
    The::EventManager().PlayerCarSpeedChanged.Invoke(120.0f);
    EXPECT_EQ(The::CameraBlur(), nullptr);
}

} // namespace
