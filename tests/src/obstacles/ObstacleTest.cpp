/*
 * Checks the life of an assembled obstacle: its initial state, the warning, activation,
 * interaction, and how it is finally hidden or disabled. An interaction also activates an obstacle
 * that is not yet active, and may swap in the replacement, start the disable timer or hide the
 * body. Counters, haptic totals and the event list show how often a step really ran; the haptic
 * total carries on between obstacles, so tests compare it with a value taken beforehand.
 */
#include "tests/src/obstacles/ObstacleAssemblyFixture.h"

#include <gtest/gtest.h>

namespace ObstacleTests {
namespace {

class ObstacleTest : public ObstacleAssemblyFixture {};

TEST_F(ObstacleTest, InitialStateDecidesBodyAndActivation) {
    struct Case {
        EInitialState state;
        bool bodyShown;
        bool activated;
    };
    for (const Case c : {Case{EInitialState::Default, true, false}, Case{EInitialState::Disabled, false, false},
                         Case{EInitialState::Activated, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Taken before assembling, because an obstacle with the Activated state activates as it
        // wakes.
        const int hapticsBefore = Engine::Haptics::PlayedCount();
        AssembledObstacle a = Assemble({.configure = [&](Obstacle& o) { o.initialState = c.state; }});
        EXPECT_EQ(a.body->activeSelf(), c.bodyShown);
        EXPECT_EQ(a.obstacle->IsActivated(), c.activated);
        EXPECT_EQ(a.activation->activations, c.activated ? 1 : 0);
        EXPECT_FALSE(a.warning->IsActive());
        // Activation at creation is silent.
        EXPECT_EQ(Engine::Haptics::PlayedCount(), hapticsBefore);
    }
}

TEST_F(ObstacleTest, ReplacementIsHiddenUntilTheInteraction) {
    AssembledObstacle a = Assemble({.withReplacement = true, .configure = nullptr});
    EXPECT_FALSE(a.replacement->activeSelf());
}

// In the first pass the warning shows and the activation hides it; in the second the obstacle is
// already active and the request is ignored.
TEST_F(ObstacleTest, WarningShowsOnlyBeforeActivation) {
    for (bool activateFirst : {false, true}) {
        SCOPED_TRACE(activateFirst);
        AssembledObstacle a = Assemble();
        if (activateFirst) a.obstacle->Activate(false);
        a.obstacle->ShowWarning();
        EXPECT_EQ(a.warning->IsActive(), !activateFirst);
        a.obstacle->Activate(false);
        EXPECT_FALSE(a.warning->IsActive());
    }
}

TEST_F(ObstacleTest, SecondActivationDoesNothing) {
    AssembledObstacle a = Assemble({.configure = [](Obstacle& o) { o.initialState = EInitialState::Disabled; }});
    const int hapticsBefore = Engine::Haptics::PlayedCount();
    a.obstacle->Activate(true);
    EXPECT_TRUE(a.body->activeSelf());
    EXPECT_EQ(Engine::Haptics::LastPlayed(), Engine::HapticType::MediumImpact);
    // Hidden by hand: if the second activation ran in full, it would show the body again.
    a.body->SetActive(false);
    a.obstacle->Activate(true);
    EXPECT_EQ(a.activation->activations, 1);
    EXPECT_EQ(Engine::Haptics::PlayedCount(), hapticsBefore + 1);
    EXPECT_FALSE(a.body->activeSelf());
}

TEST_F(ObstacleTest, HapticNeedsBothThePlayerAndTheObstacleFlag) {
    struct Case {
        bool useTaptic;
        bool obstacleFlag;
        int played;
    };
    // Both flags set gives 2, one haptic for the activation and one for the interaction; either
    // flag missing gives none.
    for (const Case c : {Case{true, true, 2}, Case{false, true, 0}, Case{true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.useTaptic << c.obstacleFlag);
        AssembledObstacle a = Assemble({.configure = [&](Obstacle& o) {
            o.useTaptickOnActivation = c.obstacleFlag;
            o.useTaptickOnInteraction = c.obstacleFlag;
        }});
        const int before = Engine::Haptics::PlayedCount();
        a.obstacle->Activate(c.useTaptic);
        a.obstacle->Interact(c.useTaptic);
        EXPECT_EQ(Engine::Haptics::PlayedCount() - before, c.played);
    }
}

TEST_F(ObstacleTest, OneTimeObstacleIgnoresLaterInteractionsRepeatableOneReplays) {
    for (bool oneTime : {true, false}) {
        SCOPED_TRACE(oneTime);
        // The list outlives the pass, so events from the first one would spoil the count.
        interactionEvents.clear();
        AssembledObstacle a = Assemble({.configure = [&](Obstacle& o) { o.oneTimeInteraction = oneTime; }});
        const int before = Engine::Haptics::PlayedCount();
        for (int i = 0; i < 3; ++i) a.obstacle->Interact(true);
        const int expected = oneTime ? 1 : 3;
        EXPECT_EQ(a.interaction->interactions, expected);
        // The first interaction also activates, but adds no activation haptic: three interactions
        // give 3, not 4.
        EXPECT_EQ(Engine::Haptics::PlayedCount() - before, expected);
        // Ends the test on a mismatch, since front() on an empty list is undefined.
        ASSERT_EQ(static_cast<int>(interactionEvents.size()), expected);
        EXPECT_EQ(interactionEvents.front(), a.obstacle);
        // Interacting activates, but only once.
        EXPECT_TRUE(a.obstacle->IsActivated());
        EXPECT_EQ(a.activation->activations, 1);
    }
}

TEST_F(ObstacleTest, InteractionSwapsBodyOrDisablesAsConfigured) {
    struct Case {
        const char* name;
        bool replacement;
        bool disableOnInteraction;
        float delay;
        bool bodyShownAtOnce;
        bool timerRunning;
        bool objectActiveAfterDelay;
    };
    // A replacement comes first whatever the delay. Without one, a delay of 0.5 s keeps the body
    // visible until the timer switches the whole object off, while a delay of 0 hides just the
    // body and leaves the root active.
    const Case cases[] = {
        {"replacement wins over delayed disable", true, true, 0.5f, false, false, true},
        {"replacement wins over instant disable", true, true, 0.0f, false, false, true},
        {"delayed disable", false, true, 0.5f, true, true, false},
        {"instant disable hides the body", false, true, 0.0f, false, false, true},
        {"no disable", false, false, 0.5f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssembledObstacle a = Assemble({.withReplacement = c.replacement, .configure = [&](Obstacle& o) {
            o.disableOnInteraction = c.disableOnInteraction;
            o.disableDelay = c.delay;
        }});
        a.obstacle->Interact(false);
        EXPECT_EQ(a.body->activeSelf(), c.bodyShownAtOnce);
        EXPECT_EQ(a.obstacle->IsDisableTimerRunning(), c.timerRunning);
        if (c.replacement) {
            EXPECT_TRUE(a.replacement->activeSelf());
            // The replacement takes the body's place, 1 m beside the root.
            EXPECT_NEAR(Engine::Vector3::Distance(a.replacement->transform()->position(), a.body->transform()->position()), 0.0f, 1e-4f);
        }
        // 0.4 s, short of the 0.5 s delay; the second run brings it to 0.8 s, well past it.
        RunFrames(20);
        EXPECT_TRUE(a.root->activeSelf());
        RunFrames(20);
        EXPECT_EQ(a.root->activeSelf(), c.objectActiveAfterDelay);
    }
}

TEST_F(ObstacleTest, SecondInteractionAfterTheSwapFallsBackToDisable) {
    AssembledObstacle a = Assemble({.withReplacement = true, .configure = [](Obstacle& o) {
        o.disableOnInteraction = true;
        o.disableDelay = 0.2f;
    }});
    a.obstacle->Interact(false);
    EXPECT_FALSE(a.obstacle->IsDisableTimerRunning());
    // The body is hidden now, so the next contact takes the disable path.
    a.obstacle->Interact(false);
    EXPECT_TRUE(a.obstacle->IsDisableTimerRunning());
    // 0.3 s, past the 0.2 s delay.
    RunFrames(15);
    EXPECT_FALSE(a.root->activeSelf());
}

TEST_F(ObstacleTest, DisablingTheObstacleStopsItsDisableTimer) {
    AssembledObstacle a = Assemble({.configure = [](Obstacle& o) {
        o.disableOnInteraction = true;
        o.disableDelay = 0.2f;
    }});
    a.obstacle->Interact(false);
    a.obstacle->SetEnabled(false);
    EXPECT_FALSE(a.obstacle->IsDisableTimerRunning());
    // Twice the delay. Only the component was disabled, so the root stays on once the timer is
    // gone.
    RunFrames(20);
    EXPECT_TRUE(a.root->activeSelf());
}

} // namespace
} // namespace ObstacleTests
