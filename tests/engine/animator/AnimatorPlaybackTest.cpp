/*
 * Checks how an animator follows the frame loop instead of hand-fed steps: scaled and unscaled
 * time, where its update falls within a frame, what switching it off and on does, and that steady
 * playback allocates nothing. RunFrames advances the engine by the fixture's 1/8 s frames, and the
 * time scale decides how much of that reaches an animator in Normal mode. The tests then compare
 * the current state and the gauge's level.
 */
#include "engine/core/Time.h"
#include "tests/engine/animator/AnimatorTestSupport.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <string>

namespace AnimatorTests {
namespace {

using Engine::AnimatorController;
using Engine::AnimatorUpdateMode;

class AnimatorPlayback : public AnimatorFixture {};

// Level rises from 0 to 2 over 2 s, so it equals the seconds played.
std::shared_ptr<AnimatorController> Ramp() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Ramp", LevelClip(0.0f, 2.0f, 2.0f));
    return controller;
}

TEST_F(AnimatorPlayback, ScaledTimeStopsWithTheGameAndUnscaledTimeGoesOn) {
    struct Case {
        AnimatorUpdateMode mode;
        float afterPause;
        float afterResume;
    };
    // Four frames are 4 x 0.125 = 0.5 s. At scale 0 that time reaches the unscaled animator alone,
    // so it ends at 1.0 where the other ends at 0.5.
    const Case cases[] = {{AnimatorUpdateMode::Normal, 0.0f, 0.5f}, {AnimatorUpdateMode::UnscaledTime, 0.5f, 1.0f}};
    Animated animated[2] = {AnimateNew(Ramp()), AnimateNew(Ramp())};
    for (int i = 0; i < 2; ++i) animated[i].animator->SetUpdateMode(cases[i].mode);
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(4);
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(animated[i].gauge->level, cases[i].afterPause) << "case " << i;
    Engine::Time::SetTimeScale(1.0f);
    RunFrames(4);
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(animated[i].gauge->level, cases[i].afterResume) << "case " << i;
}

TEST_F(AnimatorPlayback, FramesAdvanceTheStateByScaledTime) {
    Engine::Animator* animator = Animate(Ramp());
    Engine::Time::SetTimeScale(0.5f);
    RunFrames(4);
    // 4 frames x 0.125 s x scale 0.5 = 0.25 s.
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.25f);
    EXPECT_FLOAT_EQ(gauge->level, 0.25f);
}

// Sets a trigger from its Update; made after the animator, so it runs after it in each pass.
class ShowOnFrame : public Engine::Behaviour {
public:
    ShowOnFrame(Engine::Animator* target, int frame) : animator(target), triggerFrame(frame) {}
    void Update() override {
        if (++frames == triggerFrame) animator->SetTrigger("Show");
    }
    Engine::Animator* animator;
    int triggerFrame;
    int frames = 0;
};

TEST_F(AnimatorPlayback, ATriggerSetInUpdateCountsInTheSameFrame) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Show", Engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Hidden", LevelClip(0.0f, 0.0f, 1.0f))
        .AddTransition("Shown")
        .AddCondition("Show", Engine::AnimatorConditionMode::If);
    controller->AddState("Shown", LevelClip(1.0f, 1.0f, 1.0f));
    Engine::Animator* animator = Animate(controller);
    // The trigger is set in the third frame, after the animator's own turn in the Update pass.
    // Reaching Shown in that frame needs the animator to check its transitions in a later pass
    // than Update.
    window->AddComponent<ShowOnFrame>(animator, 3);
    RunFrames(2);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    RunFrames(1);
    EXPECT_EQ(animator->currentStateName(), "Shown");
    EXPECT_FLOAT_EQ(gauge->level, 1.0f);
}

TEST_F(AnimatorPlayback, ADisabledAnimatorRestartsAtTheDefaultOrTheStateItWasToldToPlay) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", LevelClip(3.0f, 3.0f, 1.0f));
    controller->AddState("Ramp", LevelClip(0.0f, 2.0f, 2.0f));
    Engine::Animator* animator = Animate(controller);
    animator->Play("Ramp");
    RunFrames(4);
    EXPECT_FLOAT_EQ(gauge->level, 0.5f);

    animator->SetEnabled(false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(gauge->level, 0.5f) << "a disabled animator writes nothing";
    // Enabling starts again from the default state and writes it at once, with no frame in
    // between; the place in Ramp is lost.
    animator->SetEnabled(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(gauge->level, 3.0f);

    window->SetActive(false);
    // Remembered while off: on waking, this choice takes the place of the default Idle, and Ramp
    // starts from 0.
    animator->Play("Ramp");
    EXPECT_FLOAT_EQ(gauge->level, 3.0f) << "nothing is written while off";
    window->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Ramp");
    EXPECT_FLOAT_EQ(gauge->level, 0.0f);
}

TEST_F(AnimatorPlayback, AControllerSetWhileInactiveAppliesWhenTheObjectWakes) {
    window->SetActive(false);
    Engine::Animator* animator = Animate(Ramp());
    // Gauge's initial -1 is still there: the state is chosen already, but nothing is written until
    // the object is active.
    EXPECT_FLOAT_EQ(gauge->level, -1.0f);
    EXPECT_EQ(animator->currentStateName(), "Ramp");
    window->SetActive(true);
    EXPECT_FLOAT_EQ(gauge->level, 0.0f);
}

TEST_F(AnimatorPlayback, SteadyFramesAllocateNothing) {
    // A pulse that loops with events, and a pair of states that hand over to each other at their ends.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Speed", Engine::AnimatorControllerParameterType::Float);
    auto pulse = LevelClip(1.0f, 1.06f, 0.4f, true);
    pulse->AddKeys("", "localScale", {{0.0f, Engine::Vector3::one()}, {0.4f, Engine::Vector3(1.06f, 1.06f, 1)}});
    pulse->AddKeys("", "Gauge.tint", {{0.0f, Engine::Color::white()}, {0.4f, Engine::Color::red()}});
    pulse->AddEvent(0.2f, "Beat");
    auto& a = controller->AddState("A", pulse);
    auto& b = controller->AddState("B", LevelClip(0.0f, 1.0f, 0.3f));
    // A loops every 0.4 s and leaves after 2 loops, B leaves after 0.3 s, so a round takes at
    // least 1.1 s and holds two beats and two state changes. The reference a is used after B was
    // added, so AddState must not move earlier states.
    a.AddTransition("B").SetExitTime(2.0f);
    b.AddTransition("A").AddCondition("Speed", Engine::AnimatorConditionMode::Less, 5.0f).SetExitTime();
    int beats = 0;
    Engine::Animator* animator = window->AddComponent<Engine::Animator>();
    animator->AddEventHandler("Beat", gauge, [&beats] { ++beats; });
    animator->SetRuntimeAnimatorController(controller);
    // 2.5 s of warm-up takes the pair through both states and both transitions, so anything
    // allocated on first use is over before counting starts.
    RunFrames(20);
    int changes = 0;
    std::string_view last = animator->currentStateName();
    const int before = beats;
    {
        TestSupport::AllocationCounter counter;
        for (int frame = 0; frame < 200; ++frame) {
            animator->SetFloat("Speed", 1.0f);
            RunFrames(1);
            if (animator->currentStateName() != last) ++changes, last = animator->currentStateName();
        }
        EXPECT_EQ(counter.Count(), 0u);
    }
    // 200 frames are 25 s, room for about 20 rounds and so 40 beats and 40 changes; these bounds
    // show that events and transitions really ran while counting.
    EXPECT_GT(beats - before, 20);
    EXPECT_GT(changes, 20);
}

} // namespace
} // namespace AnimatorTests
