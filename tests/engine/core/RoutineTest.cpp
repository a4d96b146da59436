/*
 * Checks when coroutines owned by a behaviour advance, wait and end. The tests start routines on
 * the fixture's host, drive whole frames with RunFrames, and compare what the routines wrote
 * through references to the journal or to local counters. The code up to a routine's first wait
 * runs inside StartCoroutine, so one step is already recorded before a frame has run.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessEngine.h"

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

class Host : public Engine::Behaviour {};

class Routines : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        frameDelta = 0.1f;
        HeadlessEngine::SetUp();
        host = Engine::GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    Journal journal;
};

Engine::Routine Steps(Journal& journal) {
    journal.push_back("begin");
    co_await Engine::NextFrame();
    journal.push_back("frame " + std::to_string(Engine::Time::frameCount()));
    co_await Engine::NextFrame();
    journal.push_back("frame " + std::to_string(Engine::Time::frameCount()));
}

TEST_F(Routines, RunSynchronouslyToTheFirstWaitThenOncePerFrame) {
    host->StartCoroutine(Steps(journal));
    EXPECT_EQ(journal, (Journal{"begin"}));
    RunFrames(3);
    EXPECT_EQ(journal, (Journal{"begin", "frame 1", "frame 2"}));
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u);
}

Engine::Routine WaitBoth(Journal& journal) {
    // At time scale 0.5 a 0.1 s frame adds 0.05 s of scaled time: ten frames give 0.50, so this
    // wait ends on frame 11. The target lies between two steps, so float rounding cannot shift the
    // frame.
    co_await Engine::Seconds(0.52f);
    journal.push_back("scaled " + std::to_string(Engine::Time::frameCount()));
}

Engine::Routine WaitReal(Journal& journal) {
    // Real time gains the full 0.1 s per frame: 0.5 after five, 0.6 after six, so this wait ends
    // on frame 6.
    co_await Engine::SecondsRealtime(0.52f);
    journal.push_back("real " + std::to_string(Engine::Time::frameCount()));
}

TEST_F(Routines, ScaledSecondsFollowTheTimeScaleRealtimeDoesNot) {
    Engine::Time::SetTimeScale(0.5f);
    host->StartCoroutine(WaitBoth(journal));
    host->StartCoroutine(WaitReal(journal));
    RunFrames(12);
    EXPECT_EQ(journal, (Journal{"real 6", "scaled 11"}));
}

Engine::Routine Child(Journal& journal) {
    journal.push_back("child in");
    co_await Engine::NextFrame();
    journal.push_back("child out");
}

Engine::Routine Parent(Journal& journal, bool& flag) {
    co_await Child(journal);
    journal.push_back("after child");
    // The flag is captured by reference so that the condition sees a change made between frames;
    // it must outlive the routine.
    co_await Engine::Until([&flag] { return flag; });
    journal.push_back("flag seen");
}

TEST_F(Routines, AwaitAChildRoutineAndACondition) {
    bool flag = false;
    host->StartCoroutine(Parent(journal, flag));
    EXPECT_EQ(journal, (Journal{"child in"}));
    RunFrames(3);
    EXPECT_EQ(journal, (Journal{"child in", "child out", "after child"}));
    flag = true;
    RunFrames(1);
    EXPECT_EQ(journal.back(), "flag seen");
}

Engine::Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await Engine::NextFrame();
    }
}

TEST_F(Routines, StopByHandleByDeactivationButNotByDisabling) {
    int a = 0, b = 0;
    Engine::Coroutine first = host->StartCoroutine(Forever(a));
    host->StartCoroutine(Forever(b));
    RunFrames(2);
    host->StopCoroutine(first);
    EXPECT_FALSE(first.IsRunning());
    host->SetEnabled(false);
    RunFrames(2);
    // The start and two frames make 3 ticks for both. Disabling the host does not pause b, which
    // gains two more; deactivating the object ends it.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    host->gameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
    int ticks = 0;
    host->StartCoroutine(Forever(ticks));
    Engine::Destroy(host->gameObject());
    RunFrames(3);
    // One tick comes from the start and one from the next frame, because the destruction takes
    // effect after that frame has resumed the routine.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(Engine::RoutineScheduler::RunningCount(), 0u);
}

} // namespace
