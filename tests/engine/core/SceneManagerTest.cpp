/*
 * Checks the order of events in a scene load, what survives it and how a scene is unloaded. The
 * fixture registers three scenes whose builders each create one object with a Marker. Marker's
 * callbacks and the loaded listener append to one shared journal, so their relative order can be
 * compared. Immediate loads are complete on return, while LoadScene and UnloadSceneAsync need a
 * frame to run.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessEngine.h"

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;
// Lives at namespace scope because Marker and the captureless listener have no link to the
// fixture. It therefore outlasts a single test, and SetUp has to clear it.
Journal journal;

class Marker : public Engine::Behaviour {
public:
    void Awake() override { journal.push_back("Awake " + gameObject()->name()); }
    void Start() override { journal.push_back("Start " + gameObject()->name()); }
};

class Scenes : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        journal.clear();
        for (const char* name : {"First", "Second", "Overlay"}) {
            Engine::SceneManager::RegisterScene(name, [](Engine::Scene& scene) {
                Engine::GameObject::Create(scene.name() + "Object")->AddComponent<Marker>();
            });
        }
        listener = Engine::SceneManager::AddSceneLoadedListener(
            [](Engine::Scene& scene, Engine::LoadSceneMode) { journal.push_back("Loaded " + scene.name()); });
    }
    void TearDown() override {
        Engine::SceneManager::RemoveSceneLoadedListener(listener);
        HeadlessEngine::TearDown();
    }
    int listener = 0;
};

TEST_F(Scenes, LoadedNotificationComesAfterAwakeAndBeforeStart) {
    Engine::SceneManager::LoadScene("First");
    EXPECT_TRUE(journal.empty());  // a load finishes on a later frame
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"Awake FirstObject", "Loaded First", "Start FirstObject"}));
}

TEST_F(Scenes, SingleLoadKeepsOnlyPersistentObjects) {
    Engine::SceneManager::LoadSceneImmediate("First");
    auto* keeper = Engine::GameObject::Create("Keeper");
    Engine::SceneManager::DontDestroyOnLoad(keeper);
    // A Ref tests false once its object is destroyed, so it can still be asked after the next
    // load, when a raw pointer would dangle.
    Engine::Ref<Engine::GameObject> old(Engine::SceneManager::GetActiveScene()->GetRootGameObjects().front());

    Engine::SceneManager::LoadSceneImmediate("Second");
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Second");
    // The surviving keeper does not add to the count: the persistent object is not held in a
    // counted scene.
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, AdditiveLoadsKeepTheActiveSceneAndUnloadLater) {
    Engine::SceneManager::LoadSceneImmediate("First");
    Engine::SceneManager::LoadSceneImmediate("Overlay", Engine::LoadSceneMode::Additive);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "First");
    ASSERT_EQ(Engine::SceneManager::GetSceneByName("Overlay")->rootCount(), 1);

    auto unload = Engine::SceneManager::UnloadSceneAsync("Overlay");
    EXPECT_FALSE(unload->isDone());
    RunFrames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Overlay"), nullptr);
    // Overlay's Marker went with its scene, so the one found here belongs to First.
    EXPECT_NE(Engine::FindObjectOfType<Marker>(), nullptr);
}

TEST_F(Scenes, AnUnknownSceneIsAnErrorNotACrash) {
    EXPECT_EQ(Engine::SceneManager::LoadSceneImmediate("Nowhere"), nullptr);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 0);
}

} // namespace
