/*
 * Checks when clip events fire, in what order, and who hears them. Tests add events to a clip,
 * wrap it in a controller and step an animator with Evaluate while handlers append to the
 * fixture's fired list or count calls. The list lasts for the whole test, so table tests clear it
 * before a case sets up its animator. Later tests cover handlers that change the animator during a
 * pass, handlers tied to a receiver's life, and events without a handler.
 */
#include "engine/core/World.h"
#include "tests/engine/animator/AnimatorTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace AnimatorTests {
namespace {

using Engine::AnimatorController;
using Names = std::vector<std::string>;

class AnimatorEvents : public AnimatorFixture {};

std::shared_ptr<AnimatorController> OneState(std::shared_ptr<Engine::AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Only", std::move(clip));
    return controller;
}

TEST_F(AnimatorEvents, EachEventFiresOncePerPassHoweverTheStepsFall) {
    // Each list adds up to at least the clip's 1 s, so the end event is reached; time past the
    // end, up to 5 s in the fourth list, must not fire anything again.
    const std::vector<std::vector<float>> stepLists = {
        std::vector<float>(12, 0.125f),  // landing on every event time
        {0.3f, 0.3f, 0.3f, 0.3f, 0.3f},  // between them
        {1.0f, 0.5f},                    // one step over the whole clip
        {5.0f},
        {0.0f, 0.25f, 0.0f, 0.75f, 0.0f},  // empty steps on event times
    };
    for (const auto& steps : stepLists) {
        auto clip = LevelClip(0.0f, 1.0f, 1.0f);
        clip->AddEvent(0.0f, "Start");
        clip->AddEvent(0.25f, "Quarter");
        clip->AddEvent(0.5f, "Half");
        clip->AddEvent(0.5f, "AlsoHalf");
        clip->AddEvent(1.0f, "End");
        // Cleared before the animator gets its controller, so an event at time 0 counts whether it
        // fires then or in the first step.
        fired.clear();
        const Animated animated = AnimateNew(OneState(clip), {"Start", "Quarter", "Half", "AlsoHalf", "End"});
        for (float step : steps) animated.animator->Evaluate(step);
        EXPECT_EQ(fired, (Names{"Start", "Quarter", "Half", "AlsoHalf", "End"})) << "first step " << steps[0];
        EXPECT_FLOAT_EQ(animated.gauge->level, 1.0f);
    }
}

TEST_F(AnimatorEvents, ALoopingClipFiresItsEventsOncePerLoop) {
    struct Case {
        std::vector<float> steps;
        Names expected;
    };
    // The clip lasts 0.5 s with events at 0 and 0.25 s, and landing on a loop's end counts as the
    // start of the next. So 1.0 s gives Loop at 0, 0.5 and 1.0 with Mid at 0.25 and 0.75; 1.125 s
    // stops short of the Mid at 1.25 s; 1.5 s adds that Mid and one more Loop.
    const Case cases[] = {
        {std::vector<float>(8, 0.125f), {"Loop", "Mid", "Loop", "Mid", "Loop"}},
        {{1.0f}, {"Loop", "Mid", "Loop", "Mid", "Loop"}},
        {{1.125f}, {"Loop", "Mid", "Loop", "Mid", "Loop"}},
        {{0.75f, 0.75f}, {"Loop", "Mid", "Loop", "Mid", "Loop", "Mid", "Loop"}},
        {{0.2f}, {"Loop"}},
    };
    for (const Case& c : cases) {
        auto clip = LevelClip(0.0f, 1.0f, 0.5f, true);
        clip->AddEvent(0.0f, "Loop");
        clip->AddEvent(0.25f, "Mid");
        fired.clear();
        const Animated animated = AnimateNew(OneState(clip), {"Loop", "Mid"});
        float total = 0.0f;
        for (float step : c.steps) {
            animated.animator->Evaluate(step);
            total += step;
        }
        EXPECT_EQ(fired, c.expected) << "first step " << c.steps[0];
        // The level wraps with the clip: 1.125 s leaves 0.125 s of a 0.5 s loop, a level of 0.25.
        // A total of exactly 1.0 s gives 0, the loop's start and not its end.
        EXPECT_NEAR(animated.gauge->level, std::fmod(total, 0.5f) / 0.5f, 1e-5f) << "first step " << c.steps[0];
    }
}

TEST_F(AnimatorEvents, TheEndEventFiresBeforeTheExitTransitionAndTheNextStateStarts) {
    auto controller = std::make_shared<AnimatorController>();
    auto show = LevelClip(0.0f, 1.0f, 0.25f);
    show->AddEvent(0.25f, "ShowedCallback");
    auto shown = LevelClip(1.0f, 1.0f, 1.0f);
    shown->AddEvent(0.0f, "ShownIdle");
    controller->AddState("Show", show).AddTransition("Shown").SetExitTime();
    controller->AddState("Shown", shown);
    Engine::Animator* animator = Animate(controller, {"ShowedCallback", "ShownIdle"});
    // One step runs past the end of Show at 0.25 s, so the event there and the exit transition
    // both fall inside it, and the event has to come first.
    animator->Evaluate(1.0f);
    EXPECT_EQ(fired, (Names{"ShowedCallback", "ShownIdle"}));
    EXPECT_EQ(animator->currentStateName(), "Shown");
    animator->Evaluate(1.0f);
    EXPECT_EQ(fired, (Names{"ShowedCallback", "ShownIdle"}));
}

TEST_F(AnimatorEvents, AHandlerThatMovesTheAnimatorOnEndsThePass) {
    struct Case {
        const char* what;
        std::function<void(Engine::Animator&)> act;
        Names expected;
    };
    // Second, at 0.5 s, is in none of the expected lists although the step covers 1 s. OtherStart
    // stands before FirstAgain because Play applies the new state's start inside the first
    // handler.
    const Case cases[] = {
        // The event itself still reaches its other handlers, unless the animator is gone.
        {"plays another state", [](Engine::Animator& a) { a.Play("Other"); }, {"First", "OtherStart", "FirstAgain"}},
        {"deactivates its object", [](Engine::Animator& a) { a.gameObject()->SetActive(false); }, {"First", "FirstAgain"}},
        {"destroys its object", [](Engine::Animator& a) { Engine::DestroyImmediate(a.gameObject()); }, {"First"}},
        {"swaps its controller", [](Engine::Animator& a) { a.SetRuntimeAnimatorController(nullptr); }, {"First", "FirstAgain"}},
    };
    for (const Case& c : cases) {
        // Only the animator holds the controller and its clips, so swapping it frees them.
        auto controller = std::make_shared<AnimatorController>();
        auto clip = LevelClip(0.0f, 1.0f, 1.0f);
        clip->AddEvent(0.25f, "First");
        clip->AddEvent(0.5f, "Second");
        auto other = LevelClip(7.0f, 7.0f, 1.0f);
        other->AddEvent(0.0f, "OtherStart");
        controller->AddState("Main", std::move(clip));
        controller->AddState("Other", std::move(other));
        // The receiver is an object of its own. Handlers go with their receiver, so on the holder
        // they would vanish in the destroy case and hide whether the animator stops by itself.
        auto* receiver = Engine::GameObject::Create("Receiver");
        auto* holder = Engine::GameObject::Create("Holder");
        auto* g = holder->AddComponent<Gauge>();
        auto* animator = holder->AddComponent<Engine::Animator>();
        // Moved, as the clips were, so no local pointer keeps them alive; a copy held here would
        // let the swap case pass even if the animator read a freed clip.
        animator->SetRuntimeAnimatorController(std::move(controller));
        fired.clear();
        animator->AddEventHandler("First", receiver, [&, animator] {
            fired.push_back("First");
            c.act(*animator);
        });
        animator->AddEventHandler("First", receiver, [this] { fired.push_back("FirstAgain"); });
        Record(animator, receiver, {"Second", "OtherStart"});
        animator->Evaluate(1.0f);
        EXPECT_EQ(fired, c.expected) << c.what;
        // g is read in this case alone; after the destroy case it points at a component that is
        // gone.
        if (std::string(c.what) == "plays another state") {
            EXPECT_FLOAT_EQ(g->level, 7.0f) << "the old pass wrote nothing after";
        }
    }
}

TEST_F(AnimatorEvents, HandlersLiveWithTheirReceiverAndEveryOneOfANameRuns) {
    auto clip = LevelClip(0.0f, 1.0f, 0.5f, true);
    clip->AddEvent(0.25f, "Tick");
    Engine::Animator* animator = Animate(OneState(clip));
    auto* first = Engine::GameObject::Create("First");
    auto* second = Engine::GameObject::Create("Second");
    int firstCount = 0, secondCount = 0, ownerlessCount = 0;
    animator->AddEventHandler("Tick", first, [&] { ++firstCount; });
    animator->AddEventHandler("Tick", second, [&] { ++secondCount; });
    animator->AddEventHandler("Tick", nullptr, [&] { ++ownerlessCount; });
    animator->Evaluate(0.5f);
    EXPECT_EQ((std::vector<int>{firstCount, secondCount, ownerlessCount}), (std::vector<int>{1, 1, 1}));
    Engine::DestroyImmediate(first);
    animator->Evaluate(0.5f);
    EXPECT_EQ((std::vector<int>{firstCount, secondCount, ownerlessCount}), (std::vector<int>{1, 2, 2}));
    animator->RemoveEventHandlers(second);
    // A null receiver stands for the handlers added without one, so this takes out the ownerless
    // one.
    animator->RemoveEventHandlers(nullptr);
    TestSupport::LogCapture log;
    animator->Evaluate(0.5f);
    EXPECT_EQ((std::vector<int>{firstCount, secondCount, ownerlessCount}), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(log.errors.size(), 1u) << "nobody handles Tick now";
}

TEST_F(AnimatorEvents, AnEventNobodyHandlesIsReportedOnce) {
    auto clip = LevelClip(0.0f, 1.0f, 0.5f, true);
    clip->AddEvent(0.25f, "HiddenCallback");
    clip->AddEvent(0.375f, "Handled");
    TestSupport::LogCapture log;
    Engine::Animator* animator = Animate(OneState(clip), {"Handled"});
    // Eight loops reach both events eight times. The one without a handler comes first in the loop
    // and doesn't hold up Handled; its error is logged the first time only.
    for (int i = 0; i < 8; ++i) animator->Evaluate(0.5f);
    EXPECT_EQ(fired.size(), 8u);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Animator on 'Window': no handler for event 'HiddenCallback' of state 'Only'"), std::string::npos)
        << log.errors[0];
}

} // namespace
} // namespace AnimatorTests
