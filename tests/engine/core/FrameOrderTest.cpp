/*
 * Checks the order of phases within a frame and how many fixed steps a frame's time buys. A
 * recorder writes each phase, and each wake-up of its coroutine, into a journal owned by the test.
 * The tests set frameDelta and then call SetUp by hand, since GoogleTest has already run it once
 * with the earlier value.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessEngine.h"

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

class PhaseRecorder : public Engine::Behaviour {
public:
    explicit PhaseRecorder(Journal& target) : journal(target) {}
    void Start() override { StartCoroutine(Routines()); }
    void FixedUpdate() override { journal.push_back("Fixed"); }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("Late"); }

    // Never ends: each pass notes one wake-up on the next frame and one at the end of that same
    // frame, so a full frame adds one of each.
    Engine::Routine Routines() {
        while (true) {
            co_await Engine::NextFrame();
            journal.push_back("NextFrame");
            co_await Engine::EndOfFrame();
            journal.push_back("EndOfFrame");
        }
    }
    // A reference to the test's own journal, which must stay alive while frames run.
    Journal& journal;
};

class FrameOrder : public TestSupport::HeadlessEngine {};

TEST_F(FrameOrder, PhasesRunInEngineOrder) {
    frameDelta = 0.03f;
    SetUp();
    Journal journal;
    Engine::GameObject::Create()->AddComponent<PhaseRecorder>(journal);
    RunFrames(1);  // 0.03 s: one fixed step; Start then Update; the routine begins to wait
    journal.clear();
    RunFrames(1);  // 0.06 s in all: two more fixed steps are due (0.04 and 0.06)
    // NextFrame resumes between Update and LateUpdate, and EndOfFrame after both.
    EXPECT_EQ(journal, (Journal{"Fixed", "Fixed", "Update", "NextFrame", "Late", "EndOfFrame"}));
}

// The expected count is the sum of frame times, each capped and then scaled, divided by the 0.02 s
// step. For 0.05 s over 4 frames that is 0.2 / 0.02 = 10.
struct StepCase {
    float frameDelta;
    float timeScale;
    int frames;
    int expectedFixedSteps;
};

class FixedSteps : public TestSupport::HeadlessEngine, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, AccumulateScaledFrameTime) {
    const StepCase c = GetParam();
    frameDelta = c.frameDelta;
    SetUp();
    Journal journal;
    Engine::GameObject::Create()->AddComponent<PhaseRecorder>(journal);
    Engine::Time::SetTimeScale(c.timeScale);
    RunFrames(c.frames);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Fixed"), c.expectedFixedSteps);
}

// In the last case three capped frames add up to 1 s, so 50 steps and not 150.
INSTANTIATE_TEST_SUITE_P(Clock, FixedSteps,
                         ::testing::Values(StepCase{0.01f, 1.0f, 100, 50},  // two frames a step
                                           StepCase{0.05f, 1.0f, 4, 10},    // several steps a frame
                                           StepCase{0.02f, 0.5f, 10, 5},    // half speed
                                           StepCase{0.02f, 0.0f, 10, 0},    // paused: no steps
                                           StepCase{1.0f, 1.0f, 3, 50}));   // frames capped at 1/3 s

TEST_F(FrameOrder, TimeReadsTheFixedStepInsideFixedUpdate) {
    frameDelta = 0.05f;
    SetUp();
    struct Probe : Engine::Behaviour {
        std::vector<float> deltas;
        void FixedUpdate() override { deltas.push_back(Engine::Time::deltaTime()); }
        void Update() override { deltas.push_back(Engine::Time::deltaTime()); }
    };
    auto* probe = Engine::GameObject::Create()->AddComponent<Probe>();
    RunFrames(1);
    // 0.05 s holds two steps of 0.02 s, which run before Update; Update then reads the whole
    // frame's time, not the 0.01 s left over.
    EXPECT_EQ(probe->deltas, (std::vector<float>{0.02f, 0.02f, 0.05f}));
}

} // namespace
