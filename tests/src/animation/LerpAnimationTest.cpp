/*
 * Drives scale and rotation animations by hand and checks their values, their completion listeners
 * and the tracker's count of running animations. Pass advances the updater in steps of 0.25, so an
 * animation of length 1 needs four of them. The tests that read the tracker pass true as the last
 * argument of Start. The tracker is a singleton, so its state is reset after each test.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/animation/AnimationsTracker.h"
#include "src/animation/LerpableData.h"
#include "src/animation/RotationAnimation.h"
#include "src/animation/ScaleAnimation.h"
#include "src/core/SimpleUpdater.h"
#include "src/core/SingletonRegistry.h"
#include "tests/support/HeadlessEngine.h"

#include <memory>

namespace Tarvo::Animations {
namespace {

class LerpAnimations : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        box = Engine::GameObject::Create("Box")->transform();
    }
    void TearDown() override {
        HeadlessEngine::TearDown();
        // Without the reset, running counts and waiting actions could carry over into the next
        // test.
        SingletonRegistry::ResetAllForTests();
    }
    void Pass(int times = 1) {
        for (int i = 0; i < times; ++i) layer.UpdateObject(0.25f);
    }
    AnimationsTracker& tracker() { return AnimationsTracker::Instance(); }

    SimpleUpdater layer;
    Engine::Transform* box = nullptr;
};

TEST_F(LerpAnimations, ScaleRunsToItsEndAndTellsListenersOnce) {
    ScaleAnimation grow(box);
    int completions = 0;
    grow.AddCompletedListener(Action<>([&completions] { ++completions; }));
    grow.Start(1.0f, 1.0f, 3.0f, layer, true);
    // Start applies the first value at once, before any update.
    EXPECT_EQ(box->localScale(), Engine::Vector3::one());
    // Two steps are half of the length: 1 + 0.5 * (3 - 1) = 2.
    Pass(2);
    EXPECT_NEAR(box->localScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(tracker().ActiveAnimationsCount(), 1);
    // This takes the time to 1.25, past the end, yet the scale stays at 3 and the listener runs
    // once.
    Pass(3);
    EXPECT_NEAR(box->localScale().y, 3.0f, 1e-5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(grow.IsActive());
    EXPECT_EQ(tracker().ActiveAnimationsCount(), 0);
    EXPECT_FALSE(layer.Contains(&grow));
}

TEST_F(LerpAnimations, StoppingSkipsTheListenersButEndsTheTracking) {
    ScaleAnimation grow(box);
    int completions = 0;
    grow.AddCompletedListener(Action<>([&completions] { ++completions; }));
    grow.Start(1.0f, 2.0f, layer, true);
    Pass();
    grow.Stop();
    // Stopping again must change nothing: the count still ends at 0.
    grow.Stop();
    Pass(5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tracker().ActiveAnimationsCount(), 0);
}

TEST_F(LerpAnimations, TrackerCallsWaitersAtOnceOrWhenTheLastAnimationEnds) {
    int calls = 0;
    tracker().CallActionWhenAllAnimationsCompleted(Action<>([&calls] { ++calls; }));
    // With nothing running, the action is called immediately.
    EXPECT_EQ(calls, 1);
    ScaleAnimation shortOne(box), longOne(box);
    shortOne.Start(0.5f, 2.0f, layer, true);
    longOne.Start(1.0f, 2.0f, layer, true);
    tracker().CallActionWhenAllAnimationsCompleted(Action<>([&calls] { ++calls; }));
    tracker().CallActionWhenAllAnimationsCompleted(Action<>([&calls] { ++calls; }));
    // Two steps end the shorter animation only, so both waiters stay pending. Two more end the
    // longer one, and the calls go from 1 to 3.
    Pass(2);
    EXPECT_EQ(calls, 1);
    Pass(2);
    EXPECT_EQ(calls, 3);
    // A completion with nothing running must not take the count below zero.
    tracker().OnAnimationCompleted();
    EXPECT_EQ(tracker().ActiveAnimationsCount(), 0);
}

TEST_F(LerpAnimations, AnAnimationDroppedForItsTargetStillEndsItsTracking) {
    ScaleAnimation shrink(box);
    shrink.Start(1.0f, 0.0f, layer, true);
    box->gameObject()->SetActive(false);
    int waited = 0;
    tracker().CallActionWhenAllAnimationsCompleted(Action<>([&waited] { ++waited; }));
    // The next update drops the animation because its target is inactive, and the waiter runs
    // although the scale never reached its end.
    Pass();
    EXPECT_FALSE(layer.Contains(&shrink));
    EXPECT_EQ(waited, 1);

    auto* lamp = Engine::GameObject::Create("Lamp")->transform();
    RotationAnimation turn(lamp);
    turn.Start(1.0f, GetLerpToData(Engine::Quaternion::identity(), Engine::Quaternion::Euler(0, 90, 0)), false, layer, true);
    // The target is gone before the first update, which must drop the animation and must not use
    // it.
    Engine::DestroyImmediate(lamp->gameObject());
    Pass();
    EXPECT_EQ(tracker().ActiveAnimationsCount(), 0);
}

TEST_F(LerpAnimations, RotationFollowsItsCurveInLocalOrWorldSpace) {
    auto* parent = Engine::GameObject::Create("Parent")->transform();
    parent->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    box->SetParent(parent, false);
    RotationAnimation turn(box);
    const auto quarter = GetLerpToData(Engine::Quaternion::identity(), Engine::Quaternion::Euler(0, 90, 0));
    // A curve that is constantly 1 puts the rotation at its end value on the first step.
    turn.Start(1.0f, Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), quarter, true, layer, false);
    Pass();
    EXPECT_NEAR(Engine::Quaternion::Angle(box->localRotation(), Engine::Quaternion::Euler(0, 90, 0)), 0.0f, 0.01f);
    turn.Start(1.0f, quarter, false, layer, false);
    // Halfway the box stands at 45 degrees in world space, although its parent is turned by 90.
    Pass(2);
    EXPECT_NEAR(Engine::Quaternion::Angle(box->rotation(), Engine::Quaternion::Euler(0, 45, 0)), 0.0f, 0.5f);
}

TEST(LerpableData, ClampsAndRounds) {
    // 1.5 rounds to 2. In the next two lines, 1.7 is clamped to 1 and -1 to 0, so the results stay
    // within the end values.
    EXPECT_EQ(GetLerpToData(0, 3).Lerp(0.5f), 2);
    EXPECT_EQ(GetLerpToData(0, 10).Lerp(1.7f), 10);
    EXPECT_FLOAT_EQ(GetLerpToData(2.0f, 4.0f).Lerp(-1.0f), 2.0f);
    EXPECT_EQ(GetLerpToData(Engine::Vector3::zero(), Engine::Vector3(2, 4, 6)).Lerp(0.5f), Engine::Vector3(1, 2, 3));
}

} // namespace
} // namespace Tarvo::Animations
