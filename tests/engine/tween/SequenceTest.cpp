/*
 * Builds sequences out of linear float tweens, callbacks and intervals, steps them in whole frames
 * of an eighth of a second, and compares the animated locals with values worked out by hand. The
 * tweens and callbacks write to locals of the test body through references, so what the engine did
 * is read straight from those variables, from counters or from a journal of strings. Checks made
 * after the end of a timeline show that nothing runs a second time. The parameterised suites put
 * one scenario through two ways of playing, two loop types, or two ways of losing a nested tween.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/LogCapture.h"

namespace TweenTests {
namespace {

using Engine::LoopType;
using Engine::Tweens;

using Sequence = TweenFixture;

TEST_F(Sequence, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    bool called = false;
    Engine::Sequence sequence = Tweens::Sequence()
                                    .Append(Move(x, 1.0f, 1.0f))       // 0 .. 1
                                    .Join(Move(y, 1.0f, 0.5f))         // 0 .. 0.5
                                    .Append(Move(x, 3.0f, 1.0f))       // 1 .. 2, from where the first left x
                                    .Insert(0.5f, Move(z, 1.0f, 2.0f)) // 0.5 .. 2.5
                                    .AppendInterval(0.5f)              // to 3
                                    .AppendCallback([&] { called = true; });
    // The inserted tween ends at 0.5 + 2 = 2.5, later than the appended ones, so the interval
    // counts from there: 2.5 + 0.5 = 3.
    EXPECT_EQ(sequence.Duration(), 3.0f);

    struct Sample {
        float time, x, y, z;
        bool called;
    };
    // Sample times are multiples of 0.125, because RunSeconds rounds to whole frames. At 1.0, z is
    // (1.0 - 0.5) / 2 = 0.25. The sample at 2.875 is the last frame before the callback's time,
    // and shows that it doesn't run early.
    const Sample samples[] = {
        {0.25f, 0.25f, 0.5f, 0.0f, false}, {0.5f, 0.5f, 1.0f, 0.0f, false},  {1.0f, 1.0f, 1.0f, 0.25f, false},
        {1.5f, 2.0f, 1.0f, 0.5f, false},   {2.0f, 3.0f, 1.0f, 0.75f, false}, {2.5f, 3.0f, 1.0f, 1.0f, false},
        {2.875f, 3.0f, 1.0f, 1.0f, false}, {3.0f, 3.0f, 1.0f, 1.0f, true},
    };
    float now = 0.0f;
    for (const Sample& s : samples) {
        // Times in the table are absolute, so each step runs just the frames since the previous
        // sample.
        RunSeconds(s.time - now);
        now = s.time;
        EXPECT_FLOAT_EQ(x, s.x) << "at " << s.time;
        EXPECT_FLOAT_EQ(y, s.y) << "at " << s.time;
        EXPECT_FLOAT_EQ(z, s.z) << "at " << s.time;
        EXPECT_EQ(called, s.called) << "at " << s.time;
    }
    EXPECT_FALSE(sequence.IsActive());
}

class SequenceCallbacks : public TweenFixture, public ::testing::WithParamInterface<bool> {};

// Played frame by frame or jumped to the end at once, the callbacks come in timeline order and the
// sequence completes once, last.
TEST_P(SequenceCallbacks, RunInTimelineOrderAndTheSequenceCompletesOnce) {
    const bool jumpToEnd = GetParam();
    Journal journal;
    float x = 0.0f;
    // The "start" callback is added after everything else but at time 0, so the journal shows
    // whether order follows the timeline or the order of the calls.
    Engine::Sequence sequence = Tweens::Sequence()
                                    .Append(Move(x, 1.0f, 1.0f).OnComplete([&] { journal.push_back("first"); }))
                                    .AppendCallback([&] { journal.push_back("between"); })
                                    .Append(Move(x, 0.0f, 1.0f).OnComplete([&] { journal.push_back("second"); }))
                                    .AppendCallback([&] { journal.push_back("end"); })
                                    .InsertCallback(0.0f, [&] { journal.push_back("start"); })
                                    .OnComplete([&] { journal.push_back("sequence"); });
    if (jumpToEnd) {
        // No frame has run yet, so this one call has to play the whole timeline, callbacks
        // included.
        sequence.Kill(true);
    } else {
        RunSeconds(1.0f);
        // One second is exactly where the first tween ends and the callback after it sits. Both
        // run in this frame, the tween's completion first.
        EXPECT_EQ(journal, (Journal{"start", "first", "between"}));
        RunSeconds(1.0f);
    }
    // An extra second past the end, so that a callback or completion running twice would show in
    // the journal.
    RunSeconds(1.0f);
    EXPECT_EQ(journal, (Journal{"start", "first", "between", "second", "end", "sequence"}));
    EXPECT_EQ(x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(FramesAndJump, SequenceCallbacks, ::testing::Bool());

struct SequenceLoopCase {
    const char* name;
    LoopType type;
    // Pairs of absolute time and expected x. In the second pass at 1.25, Restart gives 0.25 while
    // Yoyo runs back from 1 and gives 0.75. At 1.0 both read 1, since the boundary still shows the
    // end of the first pass.
    std::vector<std::pair<float, float>> timeAndValue;
    int middles;  // passes over the callback at 0.5
};

class SequenceLoops : public TweenFixture, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, EveryPassRunsItsCallbacksAndTheLastCompletes) {
    const SequenceLoopCase& c = GetParam();
    float x = 0.0f;
    int middles = 0;
    int completions = 0;
    Tweens::Sequence()
        .Append(Move(x, 1.0f, 1.0f))
        .InsertCallback(0.5f, [&] { ++middles; })
        .SetLoops(2, c.type)
        .OnComplete([&] { ++completions; });
    float now = 0.0f;
    for (const auto& [time, value] : c.timeAndValue) {
        RunSeconds(time - now);
        now = time;
        EXPECT_FLOAT_EQ(x, value) << c.name << " at " << time;
    }
    RunSeconds(1.0f);
    // Two passes cross the callback once each. Under Yoyo the second crossing is on the way back,
    // at 1.5.
    EXPECT_EQ(middles, c.middles) << c.name;
    EXPECT_EQ(completions, 1) << c.name;
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceLoops,
    ::testing::Values(SequenceLoopCase{"restart", LoopType::Restart,
                                       {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.25f, 0.25f}, {2.0f, 1.0f}}, 2},
                      SequenceLoopCase{"yoyo", LoopType::Yoyo,
                                       {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.25f, 0.75f}, {2.0f, 0.0f}}, 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Sequence, OneLongFrameRunsTheCallbacksOfEveryPassItSkips) {
    float x = 0.0f;
    Journal journal;
    // Four passes of a thirty-second of a second all fall within one frame.
    Tweens::Sequence()
        .InsertCallback(0.0f, [&] { journal.push_back("begin"); })
        .Append(Move(x, 1.0f, 1.0f / 32.0f))
        .AppendCallback([&] { journal.push_back("end"); })
        .SetLoops(4, LoopType::Restart)
        .OnComplete([&] { journal.push_back("done"); });
    // Four passes of 1/32 make 0.125, exactly one frame. Each pass must run its "end" before the
    // next one's "begin", and "done" comes after the last.
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"begin", "end", "begin", "end", "begin", "end", "begin", "end", "done"}));
    EXPECT_EQ(x, 1.0f);
}

TEST_F(Sequence, ANestedSequencePlaysInsideItsParent) {
    float x = 0.0f;
    float y = 0.0f;
    int inner = 0;
    int outer = 0;
    // The child is half a second long and is appended at 0.5, so a pass of the parent takes one
    // second and both passes take two.
    Engine::Sequence child = Tweens::Sequence().Append(Move(x, 1.0f, 0.5f)).AppendCallback([&] { ++inner; });
    Tweens::Sequence()
        .Append(Move(y, 1.0f, 0.5f))
        .Append(child)
        .SetLoops(2, LoopType::Restart)
        .OnComplete([&] { ++outer; });
    RunSeconds(0.75f);
    EXPECT_EQ(y, 1.0f);
    // At 0.75 the child is 0.25 into its 0.5, halfway.
    EXPECT_FLOAT_EQ(x, 0.5f);
    RunSeconds(0.25f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(inner, 1);
    RunSeconds(0.25f);  // the second pass starts everything over
    EXPECT_FLOAT_EQ(y, 0.5f);
    // The child isn't due again until 1.5, yet x is already back at 0: a new pass rewinds nested
    // content at once, not when its turn comes.
    EXPECT_EQ(x, 0.0f);
    // The child has played through once, but its handle stays active while the parent may still
    // replay it.
    EXPECT_TRUE(child.IsActive());
    RunSeconds(1.0f);
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(outer, 1);
    EXPECT_FALSE(child.IsActive());
}

class SequenceNestedStop : public TweenFixture, public ::testing::WithParamInterface<bool> {};

// A nested tween that is killed, or whose object is destroyed, stops inside the sequence; the rest of the
// timeline plays on and the sequence still completes.
TEST_P(SequenceNestedStop, LeavesTheRestOfTheSequencePlaying) {
    const bool destroy = GetParam();
    Engine::GameObject* object = Engine::GameObject::Create();
    float y = 0.0f;
    int nestedCompletions = 0;
    int completions = 0;
    Engine::Tween moving = Tweens::LocalMove(object->transform(), {1.0f, 0.0f, 0.0f}, 1.0f)
                               .SetEase(Engine::Ease::Linear)
                               .OnComplete([&] { ++nestedCompletions; });
    // The joined tween lasts 1.5, longer than the move, so the sequence still has time to run
    // after the nested tween is gone.
    Tweens::Sequence().Append(moving).Join(Move(y, 1.0f, 1.5f)).OnComplete([&] { ++completions; });
    RunSeconds(0.5f);
    if (destroy) {
        Engine::DestroyImmediate(object);
    } else {
        // Killing by target reaches tweens nested in a sequence. The count is 1 because the tween
        // of y doesn't belong to this transform.
        EXPECT_EQ(Tweens::Kill(object->transform()), 1);
        EXPECT_FALSE(moving.IsActive());
    }
    RunSeconds(0.5f);
    if (!destroy) {
        // The move stays where the kill left it, halfway. After a destroy the object pointer
        // dangles, so this check is skipped.
        EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 0.5f);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(nestedCompletions, 0);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(KillAndDestroy, SequenceNestedStop, ::testing::Bool());

TEST_F(Sequence, ASequenceWithATargetStopsWithIt) {
    Engine::GameObject* object = Engine::GameObject::Create();
    float x = 0.0f;
    int completions = 0;
    Engine::Sequence sequence =
        Tweens::Sequence().Append(Move(x, 1.0f, 1.0f)).SetTarget(object).OnComplete([&] { ++completions; });
    RunSeconds(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(object));
    // The target was set on the sequence, so the one thing counted is the sequence. Completing it
    // carries the nested x from 0.25 to its end.
    EXPECT_EQ(Tweens::Kill(object, true), 1);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequence, RefusesWhatItCannotPlay) {
    TestSupport::LogCapture log;
    float x = 0.0f;
    Engine::Tween begun = Move(x, 1.0f, 1.0f);
    RunFrames(1);
    // A tween that has already run a frame can't be placed on a timeline. It is refused with an
    // error and adds no length.
    Engine::Sequence sequence = Tweens::Sequence().Append(begun);
    EXPECT_EQ(sequence.Duration(), 0.0f);
    EXPECT_EQ(log.errors.size(), 1u);

    float y = 0.0f;
    // An endless tween would leave the sequence without an end, so its duration grows by a single
    // pass of 0.5.
    sequence.Append(Move(y, 1.0f, 0.5f).SetLoops(-1));  // plays once inside
    EXPECT_TRUE(log.Contains("plays once"));
    EXPECT_EQ(sequence.Duration(), 0.5f);
    // A sequence can't contain itself; the call is refused and the error total stands at two.
    sequence.Append(sequence);
    EXPECT_EQ(log.errors.size(), 2u);
    RunFrames(1);
    // It has begun: both are refused, and the refused tween plays on its own.
    float z = 0.0f;
    // The interval and the tween each log an error, taking the total from two to four, and the
    // duration stays at 0.5.
    sequence.AppendInterval(1.0f).Append(Move(z, 2.0f, 1.0f));
    EXPECT_EQ(sequence.Duration(), 0.5f);
    EXPECT_EQ(log.errors.size(), 4u);
    RunSeconds(0.5f);
    EXPECT_EQ(y, 1.0f);
    // The refused tween isn't lost: after half a second of its own it is halfway to 2.
    EXPECT_EQ(z, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

} // namespace
} // namespace TweenTests
