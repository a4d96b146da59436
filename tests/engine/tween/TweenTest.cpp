/*
 * Drives single tweens through the headless engine's frames and checks the values they write, how
 * often their callbacks run, and whether their handles are still active. Most tests tween a local
 * float through the fixture's linear Move, so an expected value is simply start plus fraction
 * times distance; others tween transforms, whose object can be a target to kill or destroy. The
 * usual path is to start a tween, run frames, disturb it by a kill, a destroy or a change of
 * clock, then run on to show that nothing more happens. Timings are multiples of the
 * eighth-of-a-second frame, which keeps the comparisons exact or very nearly so.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/AllocationCounter.h"

#include <vector>

namespace TweenTests {
namespace {

using Engine::Color;
using Engine::Ease;
using Engine::LoopType;
using Engine::Quaternion;
using Engine::Tweens;
using Engine::Vector2;
using Engine::Vector3;

using Tween = TweenFixture;

TEST_F(Tween, ValuesOfEveryKindFollowTheirTween) {
    float f = 2.0f;
    int i = 0;
    Vector2 v2{0.0f, 0.0f};
    Color c{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Transform* t = Engine::GameObject::Create()->transform();
    t->SetLocalPosition({1.0f, 0.0f, 0.0f});
    Tweens::To([&] { return f; }, [&](float x) { f = x; }, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return i; }, [&](int x) { i = x; }, 10, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{2.0f, -4.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color::white(), 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMove(t, {3.0f, 2.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(t, {3.0f, 3.0f, 3.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalRotate(t, Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f).SetEase(Ease::Linear);

    RunFrames(3);  // 0.375 of the way
    // Progress is measured from the value at the start, not from zero: 2 + 0.375 * (4 - 2) = 2.75.
    // The local position's x gives 1.75 the same way, from 1 to 3.
    EXPECT_FLOAT_EQ(f, 2.75f);
    EXPECT_EQ(i, 4);  // 3.75 rounds to the nearest whole
    EXPECT_FLOAT_EQ(v2.x, 0.75f);
    EXPECT_FLOAT_EQ(v2.y, -1.5f);
    EXPECT_FLOAT_EQ(c.g, 0.375f);
    EXPECT_FLOAT_EQ(c.a, 0.375f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.75f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.75f);
    EXPECT_FLOAT_EQ(t->localScale().z, 1.75f);
    // 0.375 of 90 degrees is 33.75. The angle between the rotations is compared, not the
    // components, since a quaternion and its negation are the same rotation.
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0.0f, 33.75f, 0.0f)), 0.0f, 0.01f);

    RunFrames(5);  // the end, exactly
    // Three frames and five make the full second. These comparisons are exact, so the last write
    // must land on the end value without rounding error.
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(v2.y, -4.0f);
    EXPECT_EQ(c, Color::white());
    EXPECT_EQ(t->localPosition().x, 3.0f);
    EXPECT_EQ(t->localScale().y, 3.0f);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.01f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tween, TheDefaultEaseIsOutQuad) {
    float x = 0.0f;
    // Calls To directly, because the fixture's Move sets a linear ease and would hide the default.
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    RunSeconds(0.5f);
    // Out-quad at halfway is 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(Tween, ADelayedTweenStartsFromTheValueAtItsStart) {
    float x = 0.0f;
    int updates = 0;
    Move(x, 1.0f, 1.0f).SetDelay(0.5f).OnUpdate([&] { ++updates; });
    RunSeconds(0.25f);
    EXPECT_EQ(x, 0.0f);
    // The delay doesn't count as playing, so the update callback stays silent.
    EXPECT_EQ(updates, 0);
    x = 0.5f;  // something else moves it while the tween waits
    RunSeconds(0.25f);
    // The delay has just run out and the tween has made no progress, so x keeps the value it was
    // given from outside.
    EXPECT_EQ(x, 0.5f);
    RunSeconds(0.5f);
    // Halfway from 0.5 to 1 is 0.75. A start value read when the tween was created would have been
    // 0, giving 0.5 here.
    EXPECT_FLOAT_EQ(x, 0.75f);
    RunSeconds(0.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tween, FromGivesTheStartAndShowsItAtOnce) {
    float x = 5.0f;
    Move(x, 1.0f, 1.0f).SetDelay(0.5f).From(3.0f);
    // Written before a single frame has run, and in spite of the delay.
    EXPECT_EQ(x, 3.0f);
    RunSeconds(1.0f);
    // Half a second of delay leaves half a second of movement, halfway from 3 to 1. Starting from
    // the original 5 would give 3.
    EXPECT_FLOAT_EQ(x, 2.0f);
}

struct LoopCase {
    const char* name;
    // A negative count loops for ever; zero is treated as one pass.
    int loops;
    LoopType type;
    std::vector<std::pair<float, float>> timeAndValue;  // times increasing, from the start
    int completions;
    bool activeAtEnd;
};

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PassesFollowTheLoopType) {
    const LoopCase& c = GetParam();
    float x = 0.0f;
    int completions = 0;
    Engine::Tween tween = Move(x, 1.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    float now = 0.0f;
    for (const auto& [time, value] : c.timeAndValue) {
        RunSeconds(time - now);
        now = time;
        EXPECT_FLOAT_EQ(x, value) << c.name << " at " << time;
    }
    EXPECT_EQ(completions, c.completions) << c.name;
    EXPECT_EQ(tween.IsActive(), c.activeAtEnd) << c.name;
}

// For Yoyo, passes counted from zero run forward when even and backward when odd. At 3.25 the
// tween is in pass 3, going back, so x is 1 - 0.25 = 0.75; at 40.5 it is in pass 40, going
// forward, so x is 0.5. Three passes therefore end at 1 and two at 0. Samples at 3.0 after a
// two-pass tween show that the end value holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoops,
    ::testing::Values(LoopCase{"restart twice", 2, LoopType::Restart,
                               {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.25f, 0.25f}, {2.0f, 1.0f}, {3.0f, 1.0f}}, 1, false},
                      LoopCase{"yoyo twice", 2, LoopType::Yoyo,
                               {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.25f, 0.75f}, {2.0f, 0.0f}, {3.0f, 0.0f}}, 1, false},
                      LoopCase{"yoyo three times", 3, LoopType::Yoyo,
                               {{1.5f, 0.5f}, {2.25f, 0.25f}, {3.0f, 1.0f}}, 1, false},
                      LoopCase{"yoyo for ever", -1, LoopType::Yoyo,
                               {{2.25f, 0.25f}, {3.25f, 0.75f}, {40.5f, 0.5f}}, 0, true},
                      LoopCase{"restart for ever", -1, LoopType::Restart, {{7.625f, 0.625f}}, 0, true},
                      LoopCase{"zero loops play once", 0, LoopType::Restart, {{1.0f, 1.0f}}, 1, false}),
    [](const auto& testCase) {
        std::string name = testCase.param.name;
        // GoogleTest rejects parameter names that contain spaces.
        for (char& ch : name) if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(Tween, APausedClockStopsScaledTweensButNotRealTimeOnes) {
    float scaled = 0.0f;
    float real = 0.0f;
    Move(scaled, 1.0f, 1.0f);
    // Passing true puts this tween on real time, so the time scale set below doesn't touch it.
    Move(real, 1.0f, 1.0f).SetUpdate(true);
    Engine::Time::SetTimeScale(0.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    Engine::Time::SetTimeScale(0.5f);
    RunSeconds(0.5f);
    // Half a second at half speed is 0.25 of scaled time, while the real-time tween gains a full
    // 0.5 and reaches its end.
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

// One way of killing a tween that runs from 0 to 2 and has played a quarter: without completion x
// stays at 0.5, with it x jumps to 2 and the completion callback runs once.
struct KillCase {
    bool complete;
    float value;
    int completions;
};

class TweenKill : public TweenFixture, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, StopsWhereItIsOrJumpsToTheEnd) {
    const KillCase c = GetParam();
    float x = 0.0f;
    int updates = 0;
    int completions = 0;
    Engine::Tween tween = Move(x, 2.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    RunSeconds(0.25f);
    // Taken just before the kill, because completing makes one last update of its own while a
    // plain kill makes none.
    const int updatesBefore = updates;
    tween.Kill(c.complete);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(x, c.value);
    EXPECT_EQ(updates, updatesBefore + (c.complete ? 1 : 0));
    RunSeconds(1.0f);
    EXPECT_EQ(x, c.value);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(updates, updatesBefore + (c.complete ? 1 : 0));
    tween.Kill(true);  // a second kill of an ended tween does nothing
    EXPECT_EQ(completions, c.completions);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenKill, ::testing::Values(KillCase{false, 0.5f, 0}, KillCase{true, 2.0f, 1}));

TEST_F(Tween, KillWithCompletionEndsATweenLoopingForEverAtTheEndOfItsPass) {
    float x = 0.0f;
    int completions = 0;
    Engine::Tween tween = Move(x, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    RunSeconds(1.25f);  // on the way back
    EXPECT_FLOAT_EQ(x, 0.75f);
    tween.Kill(true);
    // An endless tween has no last pass, so completion means the end of the pass in progress. At
    // 1.25 that is the backward one, which ends at 0.
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tween, KillWithCompletionOfAWaitingTweenRunsItFromItsStart) {
    float x = 1.0f;
    int completions = 0;
    Engine::Tween tween = Move(x, 3.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completions; });
    x = 2.0f;
    // Four fifths of nothing has played and the five-second delay is still running; completion
    // skips the wait and goes straight to the end value.
    tween.Kill(true);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(completions, 1);
}

class TweenKillTarget : public TweenFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TweenKillTarget, StopsEveryTweenOnThatObjectAndNoOther) {
    const bool complete = GetParam();
    Engine::Transform* a = Engine::GameObject::Create("A")->transform();
    Engine::Transform* b = Engine::GameObject::Create("B")->transform();
    int completions = 0;
    Tweens::LocalMove(a, {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::Scale(a, {2.0f, 2.0f, 2.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::LocalMove(b, {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // The position and scale tweens share the transform as their target, so one call stops both
    // and returns 2. The tween on the other transform is the one left active.
    EXPECT_EQ(Tweens::Kill(a, complete), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(completions, complete ? 2 : 0);
    // At half a second the move is at 2 of 4, and the scale, which starts at 1, is at 1.5.
    EXPECT_EQ(a->localPosition().x, complete ? 4.0f : 2.0f);
    EXPECT_EQ(a->localScale().x, complete ? 2.0f : 1.5f);
    RunSeconds(0.25f);
    EXPECT_EQ(a->localPosition().x, complete ? 4.0f : 2.0f);
    EXPECT_EQ(b->localPosition().x, 3.0f);
    // The killed tweens are no longer found through their target, so there is nothing left to
    // count.
    EXPECT_EQ(Tweens::Kill(a, complete), 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutCompletion, TweenKillTarget, ::testing::Bool());

class TweenDestroyedTarget : public TweenFixture, public ::testing::WithParamInterface<bool> {};

// The tween's setter writes through a raw pointer: touching the freed transform would be caught by the
// address checker of the test build.
TEST_P(TweenDestroyedTarget, StopsWithoutCallbacksOrErrors) {
    const bool immediately = GetParam();
    Engine::GameObject* object = Engine::GameObject::Create();
    int updates = 0;
    int completions = 0;
    Engine::Tween tween = Tweens::LocalMove(object->transform(), {1.0f, 0.0f, 0.0f}, 1.0f)
                              .OnUpdate([&] { ++updates; })
                              .OnComplete([&] { ++completions; });
    RunSeconds(0.25f);
    if (immediately) {
        Engine::DestroyImmediate(object);
    } else {
        // Destroy is deferred, so a frame has to pass before the object is really gone;
        // DestroyImmediate needs none.
        Engine::Destroy(object);
        RunFrames(1);  // the object is gone at the end of this frame
    }
    // Read after the destroy has taken effect, because on the deferred path the tween may still
    // update during that last frame.
    const int updatesAtDestroy = updates;
    RunSeconds(1.0f);
    EXPECT_EQ(updates, updatesAtDestroy);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(DestroyAndDestroyImmediate, TweenDestroyedTarget, ::testing::Bool());

TEST_F(Tween, AHandleOfAnEndedTweenNeverReachesTheTweenThatReusedItsSlot) {
    float x = 0.0f;
    float y = 0.0f;
    Engine::Tween first = Move(x, 1.0f, 0.125f);
    RunFrames(1);
    ASSERT_FALSE(first.IsActive());
    // Created after the first tween has ended, so it can take over the slot that the old handle
    // still refers to.
    Engine::Tween second = Move(y, 1.0f, 1.0f);
    // Had the stale handle reached the new tween, this would complete it and y would be 1.
    first.Kill(true);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(first == second);
}

TEST_F(Tween, CallbacksMayStartAndKillTweens) {
    float x = 0.0f;
    int completions = 0;
    // The second leg starts from the completion of the first and moves from the next frame on.
    Move(x, 1.0f, 0.25f).OnComplete([&] { Move(x, 0.0f, 0.25f).OnComplete([&] { ++completions; }); });
    RunSeconds(0.25f);
    EXPECT_EQ(x, 1.0f);
    RunSeconds(0.125f);
    // The second leg runs from 1 to 0 in a quarter of a second, so one frame later it is halfway.
    EXPECT_FLOAT_EQ(x, 0.5f);
    RunSeconds(0.125f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(completions, 1);

    // A tween that completes itself from its own update finishes once, at its end.
    float y = 0.0f;
    int ends = 0;
    // Declared before the tween is made because the callback captures it by reference. It is
    // assigned before the first frame, so the callback finds a valid handle.
    Engine::Tween self;
    self = Move(y, 1.0f, 1.0f).OnUpdate([&] { self.Kill(true); }).OnComplete([&] { ++ends; });
    RunFrames(1);
    EXPECT_EQ(y, 1.0f);
    // Kill(true) normally reports a last update as well, so a kill from inside the update callback
    // must not complete the tween twice.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(self.IsActive());
}

// Records the watched float in both Update and LateUpdate, so that the two lists show where in the
// frame the tween wrote it. It holds a reference, so the float must outlive the frames that are
// run.
class Observer : public Engine::Behaviour {
public:
    explicit Observer(const float& watched) : value(watched) {}
    void Update() override { inUpdate.push_back(value); }
    void LateUpdate() override { inLateUpdate.push_back(value); }
    const float& value;
    std::vector<float> inUpdate;
    std::vector<float> inLateUpdate;
};

TEST_F(Tween, TweensMoveAfterUpdateAndBeforeLateUpdate) {
    float x = 0.0f;
    Observer* observer = Engine::GameObject::Create()->AddComponent<Observer>(x);
    Move(x, 1.0f, 1.0f);
    RunFrames(2);
    // In each frame Update still sees the previous frame's value, while LateUpdate sees the new
    // one, an eighth further on.
    EXPECT_EQ(observer->inUpdate, (std::vector<float>{0.0f, 0.125f}));
    EXPECT_EQ(observer->inLateUpdate, (std::vector<float>{0.125f, 0.25f}));
}

TEST_F(Tween, SteadyFramesOfRunningTweensAllocateNothing) {
    std::vector<float> values(32, 0.0f);
    for (size_t i = 0; i < values.size(); ++i) {
        // The tween keeps writing through this reference, so the vector must not be resized after
        // this point.
        float& v = values[i];
        // Durations are 0.5, 0.625, 0.75 and 0.875 in turn. The odd entries, which don't loop,
        // last 0.625 or 0.875 and so end well within the 100 counted frames.
        auto tween = Move(v, 1.0f, 0.5f + 0.125f * static_cast<float>(i % 4));
        // Some loop for ever, the rest end (and free their slots) while counting.
        if (i % 2 == 0) tween.SetLoops(-1, LoopType::Yoyo);
    }
    Engine::Transform* t = Engine::GameObject::Create()->transform();
    Tweens::LocalMove(t, {1.0f, 2.0f, 3.0f}, 0.75f).SetLoops(-1, LoopType::Restart);
    int calls = 0;
    float y = 0.0f;
    Tweens::Sequence()
        .Append(Move(y, 1.0f, 0.25f))
        .AppendCallback([&] { ++calls; })
        .Append(Move(y, 0.0f, 0.25f))
        .SetLoops(-1, LoopType::Yoyo);
    // Two frames before counting let the tweens begin, so that any allocation made on starting
    // isn't charged to steady running.
    RunFrames(2);

    TestSupport::AllocationCounter counter;
    RunFrames(100);
    EXPECT_EQ(counter.Count(), 0u);
    // The looping sequence takes half a second a pass and the counted frames cover 12.5 seconds,
    // about 25 passes, so this proves that the sequence really ran.
    EXPECT_GT(calls, 10);
    // The 16 looping floats, the move and the sequence remain. Tweens nested in the sequence
    // aren't counted on their own.
    EXPECT_EQ(Tweens::ActiveCount(), 16 + 2);
}

} // namespace
} // namespace TweenTests
