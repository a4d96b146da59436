/*
 * Pins down when the engine calls a behaviour's lifecycle methods. A recording behaviour appends
 * its label and the method's name to one shared journal; each test creates, switches or destroys
 * objects, runs frames and compares the whole journal, so a missing, extra or misplaced call
 * fails. Some checks come before a frame is run, to tell calls made at once from those that wait
 * for the loop.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessEngine.h"

#include <string>
#include <vector>

namespace {

// Shared by all recorders in the file, so the order of entries is the order of calls across
// objects.
std::vector<std::string> journal;

class Recorder : public Engine::Behaviour {
public:
    explicit Recorder(std::string name = "r") : label(std::move(name)) {}
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
    std::string label;
};

using Journal = std::vector<std::string>;

class BehaviourLifecycle : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        // The journal outlives a single test, so entries left by the previous one must go.
        journal.clear();
    }
};

TEST_F(BehaviourLifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto* go = Engine::GameObject::Create("car");
    go->AddComponent<Recorder>();
    // Both calls happen inside AddComponent; Start waits for the first frame and then runs once,
    // ahead of Update.
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    RunFrames(2);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(BehaviourLifecycle, InactiveObjectWakesWhenActivatedAndDisabledComponentWaitsForStart) {
    auto* go = Engine::GameObject::Create("parked");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    RunFrames(1);
    // A component added to an inactive object gets no calls at all, not even Awake.
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(false);
    go->SetActive(true);
    // Activation wakes the component even though it is disabled, but OnEnable and Start wait until
    // it is enabled too.
    EXPECT_EQ(journal, (Journal{"r.Awake"}));
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"r.Awake"}));
    r->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(BehaviourLifecycle, DeactivatingAParentDisablesItsChildren) {
    auto* parent = Engine::GameObject::Create("parent");
    auto* child = Engine::GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>("c");
    // Drops the Awake and OnEnable entries written when the component was added.
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child keeps its own active flag; only its state in the hierarchy follows the parent.
    // That is how it comes back when the parent does.
    EXPECT_TRUE(child->activeSelf());
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"c.OnDisable"}));
    parent->SetActive(true);
    RunFrames(1);
    // Start comes only now because the child was switched off before its first frame.
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(BehaviourLifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
    auto* parent = Engine::GameObject::Create("parent");
    auto* child = Engine::GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    Engine::Ref<Engine::GameObject> parentRef(parent), childRef(child);
    RunFrames(1);
    journal.clear();

    Engine::Destroy(parent);
    // Destroy only marks the object: the reference and the pointer stay good until the next frame
    // has run, after which the plain pointers must not be used.
    EXPECT_TRUE(parentRef);
    EXPECT_EQ(parent->name(), "parent");
    RunFrames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Both still get their Update in that frame, then the child is torn down completely before its
    // parent.
    EXPECT_EQ(journal, (Journal{"p.Update", "c.Update", "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(Engine::FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(BehaviourLifecycle, DestroyImmediateOfAComponentKeepsTheObject) {
    auto* go = Engine::GameObject::Create("car");
    auto* r = go->AddComponent<Recorder>();
    Engine::Ref<Recorder> ref(r);
    Engine::DestroyImmediate(r);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // Everything happens inside the call, and there is no Start because no frame was run.
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(BehaviourLifecycle, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    auto* hidden = Engine::GameObject::Create("hidden");
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);
    EXPECT_EQ(Engine::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Recorder>(true)->label, "h");
}

} // namespace
