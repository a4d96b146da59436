/*
 * Checks how an animator moves between states, through Play, triggers, parameter conditions and
 * exit times, and what it does with a controller that is set up wrongly. Tests describe states,
 * parameters and transitions on a controller, hand it to an animator once it is complete, and step
 * it with Evaluate. Setting a parameter doesn't move the animator by itself; the transition is
 * taken in a following Evaluate, at most one per step. The tests then compare the state's name,
 * the gauge's level, whether a trigger is still set, and the logged errors.
 */
#include "tests/engine/animator/AnimatorTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AnimatorTests {
namespace {

using Engine::AnimatorConditionMode;
using Engine::AnimatorController;
using Engine::AnimatorControllerParameterType;
using Param = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

class AnimatorTransitions : public AnimatorFixture {};

// Hidden (level 0) and Shown (level 1), one second each.
struct HiddenAndShown {
    // Declared first because members are initialised in this order and the two states below are
    // added through it. The states are held by reference, and tests add more states while still
    // using them, so AddState must leave earlier ones in place. Hidden is added first, which makes
    // it the default unless a test names another.
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    Engine::AnimatorState& hidden = controller->AddState("Hidden", LevelClip(0.0f, 0.0f, 1.0f));
    Engine::AnimatorState& shown = controller->AddState("Shown", LevelClip(1.0f, 1.0f, 1.0f));
};

TEST_F(AnimatorTransitions, PlayJumpsToTheStateAndAppliesItsStartAtOnce) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", LevelClip(0.25f, 0.25f, 1.0f));
    controller->AddState("Grow", LevelClip(2.0f, 4.0f, 1.0f));
    Engine::Animator* animator = Animate(controller);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(gauge->level, 0.25f) << "the default state applies as soon as the controller is set";

    animator->Evaluate(0.5f);
    animator->Play("Grow");
    EXPECT_EQ(animator->currentStateName(), "Grow");
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.0f);
    EXPECT_FLOAT_EQ(gauge->level, 2.0f);
    // Halfway from 2 to 4 is 3, so the restart below shows as a jump back to 2.
    animator->Evaluate(0.5f);
    EXPECT_FLOAT_EQ(gauge->level, 3.0f);
    animator->Play("Grow");
    EXPECT_FLOAT_EQ(gauge->level, 2.0f) << "playing the current state starts it over";

    TestSupport::LogCapture log;
    // An unknown name changes nothing: Grow keeps its place, and one error names the missing
    // state.
    animator->Play("Shrink");
    EXPECT_EQ(animator->currentStateName(), "Grow");
    EXPECT_FLOAT_EQ(gauge->level, 2.0f);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no state 'Shrink'"), std::string::npos) << log.errors[0];
}

TEST_F(AnimatorTransitions, ATriggerMovesOnAndIsConsumedByTheTransitionThatUsedIt) {
    HiddenAndShown machine;
    auto& controller = machine.controller;
    controller->AddParameter("Show", Param::Trigger);
    controller->AddParameter("Hide", Param::Trigger);
    machine.hidden.AddTransition("Shown").AddCondition("Show", Mode::If);
    machine.shown.AddTransition("Hidden").AddCondition("Hide", Mode::If);
    Engine::Animator* animator = Animate(controller);

    animator->Evaluate(0.125f);
    EXPECT_EQ(animator->currentStateName(), "Hidden") << "no trigger, no transition";
    animator->SetTrigger("Show");
    // GetBool reads triggers too, which lets the tests see whether one is still set.
    EXPECT_TRUE(animator->GetBool("Show"));
    animator->Evaluate(0.125f);
    EXPECT_EQ(animator->currentStateName(), "Shown");
    EXPECT_FLOAT_EQ(gauge->level, 1.0f) << "the new state applies in the step that entered it";
    EXPECT_FALSE(animator->GetBool("Show"));
    animator->Evaluate(0.125f);
    EXPECT_EQ(animator->currentStateName(), "Shown");
}

TEST_F(AnimatorTransitions, ATriggerNoTransitionUsesStaysSetUntilOneDoesOrItIsReset) {
    for (const bool resetOnTheWay : {false, true}) {
        // Intro plays out into Hidden; only Hidden listens to Show.
        HiddenAndShown machine;
        auto& controller = machine.controller;
        controller->AddParameter("Show", Param::Trigger);
        auto& intro = controller->AddState("Intro", LevelClip(0.5f, 0.5f, 0.5f));
        intro.AddTransition("Hidden").SetExitTime();
        machine.hidden.AddTransition("Shown").AddCondition("Show", Mode::If);
        // Hidden was added first and would be the default, so Intro has to be named.
        controller->SetDefaultState("Intro");
        Engine::Animator* animator = AnimateNew(controller).animator;

        animator->SetTrigger("Show");
        animator->Evaluate(0.25f);
        EXPECT_EQ(animator->currentStateName(), "Intro");
        EXPECT_TRUE(animator->GetBool("Show")) << "Intro has no use for it, so it waits";
        if (resetOnTheWay) animator->ResetTrigger("Show");
        // Completes Intro's 0.5 s. A step takes one transition, so it stops in Hidden even with
        // Show still set; the next step uses the trigger.
        animator->Evaluate(0.25f);
        EXPECT_EQ(animator->currentStateName(), "Hidden");
        animator->Evaluate(0.125f);
        EXPECT_EQ(animator->currentStateName(), resetOnTheWay ? "Hidden" : "Shown") << "reset on the way: " << resetOnTheWay;
        // Clear either way: used up by the transition to Shown, or reset before it.
        EXPECT_FALSE(animator->GetBool("Show"));
    }
}

TEST_F(AnimatorTransitions, ATransitionWhoseOtherConditionFailsLeavesTheTriggerSet) {
    HiddenAndShown machine;
    auto& controller = machine.controller;
    controller->AddParameter("Show", Param::Trigger);
    controller->AddParameter("Ready", Param::Bool);
    machine.hidden
        .AddTransition("Shown")
        .AddCondition("Show", Mode::If)
        .AddCondition("Ready", Mode::If);
    Engine::Animator* animator = Animate(controller);
    animator->SetTrigger("Show");
    // Show is met and Ready is not. The trigger may be used up only once all conditions hold, or
    // checking the first would lose it and the step after Ready is set could not reach Shown.
    animator->Evaluate(0.125f);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    EXPECT_TRUE(animator->GetBool("Show"));
    animator->SetBool("Ready", true);
    animator->Evaluate(0.125f);
    EXPECT_EQ(animator->currentStateName(), "Shown");
    EXPECT_FALSE(animator->GetBool("Show"));
    EXPECT_TRUE(animator->GetBool("Ready")) << "only triggers are consumed";
}

TEST_F(AnimatorTransitions, ParameterConditionsCompareAgainstTheirThreshold) {
    struct Case {
        Param type;
        Mode mode;
        float threshold;
        float initial;  // does not meet the condition, so the test sees the setter's effect
        float value;
        bool leaves;
    };
    // Columns are type, mode, threshold, start value, value set, and whether Hidden is left.
    // Greater and Less leave out the threshold itself: with Greater 2, a 3 moves on and a 2 stays.
    // The -2 row catches a comparison that drops the sign, and 0.25 and 0.75 lie on either side of
    // 0.5 for Equals.
    const Case cases[] = {
        {Param::Int, Mode::Greater, 2, 0, 3, true},           {Param::Int, Mode::Greater, 2, 0, 2, false},
        {Param::Int, Mode::Less, 2, 5, 1, true},              {Param::Int, Mode::Less, 2, 5, 2, false},
        {Param::Int, Mode::Equals, 2, 0, 2, true},            {Param::Int, Mode::Equals, 2, 0, 3, false},
        {Param::Int, Mode::Equals, 2, 0, -2, false},
        {Param::Int, Mode::NotEqual, 2, 2, 5, true},          {Param::Int, Mode::NotEqual, 2, 2, 2, false},
        {Param::Float, Mode::Greater, 0.5f, 0, 0.51f, true},  {Param::Float, Mode::Greater, 0.5f, 0, 0.5f, false},
        {Param::Float, Mode::Less, 0.5f, 1, 0.49f, true},     {Param::Float, Mode::Less, 0.5f, 1, 0.5f, false},
        {Param::Float, Mode::Equals, 0.5f, 0, 0.5f, true},    {Param::Float, Mode::Equals, 0.5f, 0, 0.25f, false},
        {Param::Float, Mode::Equals, 0.5f, 0, 0.75f, false},
        {Param::Float, Mode::NotEqual, 0.5f, 0.5f, 0.25f, true}, {Param::Float, Mode::NotEqual, 0.5f, 0.5f, 0.5f, false},
        {Param::Bool, Mode::If, 0, 0, 1, true},               {Param::Bool, Mode::If, 0, 0, 0, false},
        {Param::Bool, Mode::IfNot, 0, 1, 0, true},            {Param::Bool, Mode::IfNot, 0, 1, 1, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        HiddenAndShown machine;
        auto& p = machine.controller->AddParameter("p", c.type);
        // The start value goes into the three defaults alike, since the parameter's type decides
        // which one counts: 5 becomes 5.0, 5 and true.
        p.defaultFloat = c.initial;
        p.defaultInt = static_cast<int>(c.initial);
        p.defaultBool = c.initial != 0.0f;
        machine.hidden.AddTransition("Shown").AddCondition("p", c.mode, c.threshold);
        Engine::Animator* animator = AnimateNew(machine.controller).animator;
        // If the start value met its condition, this step would already leave Hidden and the
        // setter below would prove nothing.
        animator->Evaluate(0.125f);
        EXPECT_EQ(animator->currentStateName(), "Hidden") << "case " << index << " holds at its start";
        switch (c.type) {
        case Param::Int: animator->SetInteger("p", static_cast<int>(c.value)); break;
        case Param::Float: animator->SetFloat("p", c.value); break;
        default: animator->SetBool("p", c.value != 0.0f); break;
        }
        animator->Evaluate(0.125f);
        EXPECT_EQ(animator->currentStateName(), c.leaves ? "Shown" : "Hidden") << "case " << index;
        ++index;
    }
}

TEST_F(AnimatorTransitions, ParametersStartAtTheirDefaultsAndRefuseWrongNamesAndTypes) {
    HiddenAndShown machine;
    auto& controller = machine.controller;
    // AddParameter returns the new parameter, so its default is set in place before the animator
    // takes the controller.
    controller->AddParameter("Speed", Param::Float).defaultFloat = 1.5f;
    controller->AddParameter("Lap", Param::Int).defaultInt = 3;
    controller->AddParameter("Open", Param::Bool).defaultBool = true;
    controller->AddParameter("Go", Param::Trigger);
    Engine::Animator* animator = Animate(controller);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Lap"), 3);
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_FALSE(animator->GetBool("Go"));

    TestSupport::LogCapture log;
    // Three refused calls, one error each in call order: wrong type, misspelt name, and a trigger
    // call on a bool. The values stay as they were; an int 7 is not converted for a float
    // parameter.
    animator->SetInteger("Speed", 7);
    animator->SetFloat("Spede", 7.0f);
    animator->SetTrigger("Open");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(animator->GetBool("Open"));
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[0].find("'Speed' is float, not int"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find("no parameter 'Spede'"), std::string::npos) << log.errors[1];
    EXPECT_NE(log.errors[2].find("'Open' is bool, not trigger"), std::string::npos) << log.errors[2];
}

TEST_F(AnimatorTransitions, ExitTimeWaitsForTheClipToPlayThatFar) {
    struct Case {
        bool looping;
        float exitTime;
        float leavesAfter;  // seconds, with a clip of 0.5 s
    };
    // Exit time counts clip lengths, so leavesAfter is exitTime x 0.5 s: 2.0 on a loop waits two
    // rounds, 1.0 s. The last row shows time running on after a clip that doesn't loop has ended,
    // to 3 x 0.5 = 1.5 s.
    const Case cases[] = {{false, 1.0f, 0.5f}, {false, 0.5f, 0.25f}, {true, 1.0f, 0.5f}, {true, 2.0f, 1.0f}, {false, 3.0f, 1.5f}};
    for (const Case& c : cases) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Intro", LevelClip(0.0f, 1.0f, 0.5f, c.looping)).AddTransition("Done").SetExitTime(c.exitTime);
        controller->AddState("Done", LevelClip(5.0f, 5.0f, 1.0f));
        const Animated animated = AnimateNew(controller);
        Engine::Animator* animator = animated.animator;
        float played = 0.0f;
        // The 10 s limit ends the loop if the transition is never taken, and played then fails the
        // check below. Steps of 0.125 add up exactly, so the sum can be compared with the table.
        while (animator->currentStateName() == "Intro" && played < 10.0f) {
            animator->Evaluate(0.125f);
            played += 0.125f;
        }
        EXPECT_FLOAT_EQ(played, c.leavesAfter) << "looping " << c.looping << ", exit time " << c.exitTime;
        EXPECT_FLOAT_EQ(animated.gauge->level, 5.0f);
    }
}

TEST_F(AnimatorTransitions, ExitTimeAndConditionsMustBothHold) {
    HiddenAndShown machine;
    auto& controller = machine.controller;
    controller->AddParameter("Show", Param::Trigger);
    machine.hidden.AddTransition("Shown").AddCondition("Show", Mode::If).SetExitTime();
    Engine::Animator* animator = Animate(controller);
    animator->SetTrigger("Show");
    // At 0.875 of the 1 s clip the trigger is set but the exit time isn't reached, so the trigger
    // must wait unspent. The next 0.125 s makes it 1.0, and both hold.
    animator->Evaluate(0.875f);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    EXPECT_TRUE(animator->GetBool("Show"));
    animator->Evaluate(0.125f);
    EXPECT_EQ(animator->currentStateName(), "Shown");
}

TEST_F(AnimatorTransitions, OneTransitionPerStepTriedInOrder) {
    HiddenAndShown machine;
    auto& controller = machine.controller;
    controller->AddState("Third", LevelClip(3.0f, 3.0f, 1.0f));
    controller->AddParameter("Go", Param::Bool).defaultBool = true;
    // Tried first but fails, as Go is true; the next one holds and wins over the last, which holds
    // too and would lead to Third.
    machine.hidden.AddTransition("Third").AddCondition("Go", Mode::IfNot);
    machine.hidden.AddTransition("Shown").AddCondition("Go", Mode::If);
    machine.hidden.AddTransition("Third").AddCondition("Go", Mode::If);
    machine.shown.AddTransition("Hidden").AddCondition("Go", Mode::If);
    Engine::Animator* animator = Animate(controller);
    // Go is a bool and isn't used up, so Hidden and Shown each have a way out in every step.
    // Taking one per step gives this plain back and forth.
    const std::vector<std::string> expected = {"Shown", "Hidden", "Shown", "Hidden"};
    for (const std::string& state : expected) {
        animator->Evaluate(0.125f);
        EXPECT_EQ(animator->currentStateName(), state);
    }
}

TEST_F(AnimatorTransitions, BrokenTransitionsAreReportedOnceAndLeftOut) {
    struct Case {
        std::function<void(Engine::AnimatorStateTransition&)> build;
        const char* error;
    };
    // Each entry spoils one thing about a transition out of Hidden. The first changes the
    // destination but keeps a condition that holds, so the missing state is the single thing
    // wrong. The last adds nothing; if that counted as met, Hidden would be left in the first
    // step.
    const Case cases[] = {
        {[](auto& t) { t.destinationState = "Nowhere"; t.AddCondition("Flag", Mode::If); }, "Hidden -> Nowhere leads to no state"},
        {[](auto& t) { t.AddCondition("Missing", Mode::If); }, "tests parameter 'Missing', which does not exist"},
        {[](auto& t) { t.AddCondition("Count", Mode::If); }, "tests int parameter 'Count' with If"},
        {[](auto& t) { t.AddCondition("Flag", Mode::Greater, 0.5f); }, "tests bool parameter 'Flag' with Greater"},
        {[](auto& t) { t.AddCondition("Go", Mode::IfNot); }, "tests trigger parameter 'Go' with IfNot"},
        {[](auto&) {}, "has neither a condition nor an exit time"},
    };
    for (const Case& c : cases) {
        HiddenAndShown machine;
        auto& controller = machine.controller;
        controller->AddParameter("Flag", Param::Bool).defaultBool = true;
        controller->AddParameter("Count", Param::Int);
        controller->AddParameter("Go", Param::Trigger);
        c.build(machine.hidden.AddTransition("Shown"));
        // Made before the animator, so errors logged while the controller is set are caught. Four
        // steps follow, so a report repeated per step would show up as more than one.
        TestSupport::LogCapture log;
        Engine::Animator* animator = AnimateNew(controller).animator;
        for (int i = 0; i < 4; ++i) animator->Evaluate(0.5f);
        EXPECT_EQ(animator->currentStateName(), "Hidden") << c.error;
        ASSERT_EQ(log.errors.size(), 1u) << c.error;
        EXPECT_NE(log.errors[0].find(c.error), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("Animator on 'Holder'"), std::string::npos) << log.errors[0];
    }
}

TEST_F(AnimatorTransitions, DuplicateNamesAndAnUnknownDefaultFallBackWithAnError) {
    HiddenAndShown machine;
    auto& controller = machine.controller;
    // The first of a name wins: Shown stays at level 1, not 9, and p below starts at 1, not 2.
    controller->AddState("Shown", LevelClip(9.0f, 9.0f, 1.0f));
    controller->AddParameter("p", Param::Int).defaultInt = 1;
    controller->AddParameter("p", Param::Int).defaultInt = 2;
    // No state has this name, so the first one added, Hidden, becomes the default.
    controller->SetDefaultState("Closed");
    TestSupport::LogCapture log;
    Engine::Animator* animator = Animate(controller);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    animator->Play("Shown");
    EXPECT_FLOAT_EQ(gauge->level, 1.0f);
    EXPECT_EQ(animator->GetInteger("p"), 1);
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_TRUE(log.Contains("parameter 'p' is declared twice"));
    EXPECT_TRUE(log.Contains("state 'Shown' is declared twice"));
    EXPECT_TRUE(log.Contains("default state 'Closed' does not exist"));
}

} // namespace
} // namespace AnimatorTests
