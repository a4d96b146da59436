/*
 * Checks the object pool, delayed-call, coroutine-holder and layer helpers against a running
 * engine. Each frame of the fixture advances time by 0.1 s, so the delays below turn into frame
 * counts. Spark serves both as the pooled component and as a plain behaviour that can host
 * coroutines; its active flag doubles as its "in use" mark. The delayed-call tests start several
 * delays together and then compare what has fired after a given number of frames.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "src/core/CoroutinesHolder.h"
#include "src/core/ObjectExtensions.h"
#include "src/core/ObjectsPoolMono.h"
#include "tests/support/GameFixture.h"

namespace Tarvo {
namespace {

class Spark : public Engine::Behaviour, public IPoolObject {
public:
    // Deactivating the object here is what makes it available, since CanBeUsed reads the same
    // flag.
    void Init() override {
        ++inits;
        gameObject()->SetActive(false);  // waits in the pool until played
    }
    bool CanBeUsed() const override { return !gameObject()->activeSelf(); }
    int inits = 0;
};

class ObjectHelpers : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp so that the base already sees the 0.1 s step.
        frameDelta = 0.1f;
        GameFixture::SetUp();
    }
};

TEST_F(ObjectHelpers, ScenePoolBuildsFromTheTemplateUnderItsParentAndReusesInactiveObjects) {
    Engine::Resources::RegisterPrefab("VFX/Spark", [](const Engine::Prefab&) {
        auto* root = Engine::GameObject::Create("Spark");
        auto* child = Engine::GameObject::Create("Core");
        child->transform()->SetParent(root->transform());
        // The component sits on the child, not on the root, so the pool has to look below the root
        // of each copy to find it.
        child->AddComponent<Spark>();
        return root;
    });
    auto* templateObject = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>("VFX/Spark"));
    auto* parent = Engine::GameObject::Create("Effects");
    ObjectsPoolMono<Spark> pool(templateObject, parent->transform(), 2);
    EXPECT_EQ(pool.Count(), 2);

    Spark* first = pool.GetObjectFromPool();
    // Still 1 after being handed out: Init belongs to creation and is not repeated by a request.
    EXPECT_EQ(first->inits, 1);
    EXPECT_TRUE(first->transform()->IsChildOf(parent->transform()));
    EXPECT_EQ(pool.GetObjectFromPool(), first);  // not played yet, so handed out again
    first->gameObject()->SetActive(true);
    Spark* second = pool.GetObjectFromPool();
    EXPECT_NE(second, first);
    second->gameObject()->SetActive(true);
    // Both earlier objects are active, so this request grows the pool from 2 to 3.
    Spark* third = pool.GetObjectFromPool();
    EXPECT_NE(third, second);
    EXPECT_EQ(pool.Count(), 3);
    first->gameObject()->SetActive(false);
    // The third object was never activated and is free too, yet the older one wins because the
    // search starts from the front.
    EXPECT_EQ(pool.GetObjectFromPool(), first);
}

TEST_F(ObjectHelpers, DelayedCallsCountScaledOrRealTime) {
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Spark>();
    std::vector<std::string> journal;
    // At half speed a 0.1 s frame adds only 0.05 s of scaled time, which separates the two clocks.
    Engine::Time::SetTimeScale(0.5f);
    Extensions::CallDelayedWithCoroutine(*host, 0.25f, Action<>([&] { journal.push_back("scaled"); }), false);
    Extensions::CallDelayedWithCoroutine(*host, 0.25f, Action<>([&] { journal.push_back("real"); }), true);
    CoroutinesHolder::CallActionAfterDelay(Action<>([&] { journal.push_back("holder"); }), 0.15f);
    // After two frames 0.2 s of real time has passed but only 0.1 s scaled. The holder's 0.15 s
    // call has fired, so it counts real time.
    RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"holder"}));
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"holder", "real"}));
    // The real 0.25 s delay ended in frame three (0.3 s). The scaled one needs about five frames
    // of 0.05 s, so it is done by the sixth.
    RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"holder", "real", "scaled"}));
}

TEST_F(ObjectHelpers, ADelayedCallsHolderGoesOnceTheCallIsMade) {
    int calls = 0;
    for (const float delay : {0.05f, 0.15f, 0.35f}) CoroutinesHolder::CallActionAfterDelay(Action<>([&] { ++calls; }), delay);
    RunFrames(2);
    EXPECT_EQ(calls, 2);
    // At 0.2 s the 0.05 and 0.15 calls are made and their holders gone; the one left belongs to
    // the 0.35 call.
    EXPECT_EQ(Engine::FindObjectsOfType<CoroutinesHolder>().size(), 1u);
    RunFrames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(Engine::FindObjectsOfType<CoroutinesHolder>().empty());
}

TEST_F(ObjectHelpers, SharedHolderRunsRoutinesAndIsRemadeAfterASceneLoad) {
    Engine::SceneManager::RegisterScene("Empty", [](Engine::Scene&) {});
    int ticks = 0;
    // The routine reads ticks through this closure, so the closure must outlive it. It never
    // yields, so its body completes inside StartCoroutineST and no frame is needed.
    auto counter = [&ticks]() -> Engine::Routine {
        ++ticks;
        co_return;
    };
    CoroutinesHolder::StartCoroutineST(counter);
    Engine::SceneManager::LoadSceneImmediate("Empty");
    CoroutinesHolder::StartCoroutineST(counter);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(Engine::FindObjectsOfType<CoroutinesHolder>().size(), 1u);
}

TEST_F(ObjectHelpers, LayersAreSetOnTheWholeTreeAndRestored) {
    auto* car = Engine::GameObject::Create("Car");
    auto* wheel = Engine::GameObject::Create("Wheel");
    wheel->transform()->SetParent(car->transform());
    wheel->SetLayer(3);
    std::map<int, int> previous;
    // Fills the map with the layers found before the change, here 0 for the car and 3 for the
    // wheel, which the second call needs to put them back.
    Extensions::SetLayerForAllInChildAndParent(*car, 10, previous);
    EXPECT_EQ(car->layer(), 10);
    EXPECT_EQ(wheel->layer(), 10);
    Extensions::SetLayersForAllInChildAndParent(*car, previous);
    EXPECT_EQ(car->layer(), 0);
    EXPECT_EQ(wheel->layer(), 3);
}

} // namespace
} // namespace Tarvo
