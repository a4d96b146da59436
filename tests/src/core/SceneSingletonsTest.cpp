/*
 * Checks singletons that live as components on scene objects, and the root updater that passes
 * engine callbacks on to the update layers. The first group covers which object wins when several
 * exist, what happens once the winner is destroyed, and that the registry does not gather extra
 * resets along the way. The second drives one frame at half speed and compares the order and delta
 * each layer receives.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/MonoObjectWithStaticReference.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "tests/src/core/TestUpdatables.h"
#include "tests/support/GameFixture.h"

namespace Tarvo {
namespace {

class SceneSingletons : public TestSupport::GameFixture {};

TEST_F(SceneSingletons, CreateInstanceIfNoneMakesOnePersistentObject) {
    UpdatesSystem* first = UpdatesSystem::CreateInstanceIfNone(false);
    UpdatesSystem* second = UpdatesSystem::CreateInstanceIfNone(false);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->gameObject()->name(), "UpdatesSystem");
    // Living in this scene is what lets the object outlast scene loads.
    EXPECT_EQ(first->gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(Engine::FindObjectsOfType<UpdatesSystem>().size(), 1u);
}

TEST_F(SceneSingletons, AComponentSingletonPlacedInASceneIsFoundFirst) {
    auto* placed = Engine::GameObject::Create("Placed")->AddComponent<UpdatesSystem>();
    // The lookup finds the placed component and creates nothing.
    EXPECT_EQ(UpdatesSystem::Instance(), placed);
    auto* duplicate = Engine::GameObject::Create("Duplicate")->AddComponent<UpdatesSystem>();
    // A Ref turns false once its object is destroyed, whereas a raw pointer would dangle and could
    // not be tested.
    Engine::Ref<Engine::GameObject> duplicateObject(duplicate->gameObject());
    RunFrames(1);
    // The whole duplicate object is gone after a frame, not just its component.
    EXPECT_FALSE(duplicateObject);
    EXPECT_EQ(UpdatesSystem::Instance(), placed);
}

class CameraRig : public MonoObjectWithStaticReference<CameraRig> {};

TEST_F(SceneSingletons, OnePerSceneComponentKeepsTheFirstAndIsSearchedAgainAfterItsSceneUnloads) {
    Engine::SceneManager::RegisterScene("Track", [](Engine::Scene&) { Engine::GameObject::Create("Rig")->AddComponent<CameraRig>(); });
    Engine::SceneManager::LoadSceneImmediate("Track");
    CameraRig* first = CameraRig::Current();
    ASSERT_NE(first, nullptr);
    Engine::Ref<Engine::GameObject> second(Engine::GameObject::Create("Second")->AddComponent<CameraRig>()->gameObject());
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(CameraRig::Current(), first);

    // Taken after the first lookup has registered its reset, so any growth below would come from
    // the reloads.
    const size_t pendingResets = SingletonRegistry::PendingResetCount();
    for (int reload = 0; reload < 3; ++reload) {
        // Each load destroys the previous rig and builds another, so the remembered reference has
        // to be replaced by a new search.
        Engine::SceneManager::LoadSceneImmediate("Track");
        EXPECT_NE(CameraRig::Current(), nullptr);
        EXPECT_NE(CameraRig::Current(), first);
    }
    // Found again after every reload, yet still reset once.
    EXPECT_EQ(SingletonRegistry::PendingResetCount(), pendingResets);
}

TEST_F(SceneSingletons, AComponentSingletonMadeAgainAfterItsObjectIsDestroyedKeepsOneReset) {
    UpdatesSystem* first = UpdatesSystem::Instance();
    const size_t pendingResets = SingletonRegistry::PendingResetCount();
    // Destroys the object behind the singleton's back; the next Instance call must notice and
    // build a new one rather than return the dead pointer.
    Engine::DestroyImmediate(first->gameObject());
    UpdatesSystem* second = UpdatesSystem::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Engine::FindObjectsOfType<UpdatesSystem>().size(), 1u);
    EXPECT_EQ(SingletonRegistry::PendingResetCount(), pendingResets);
}

class RootUpdater : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        frameDelta = 0.05f;
        GameFixture::SetUp();
    }
};

TEST_F(RootUpdater, DrivesEachLayerFromItsEngineCallback) {
    UpdateLayersManager::Create(UpdatesSystem::CreateInstanceIfNone(false)->Loop());
    std::vector<Testing::RecordingUpdatable::Entry> journal;
    Testing::RecordingUpdatable common("common", journal), physics("physics", journal), late("late", journal),
        unscaled("unscaled", journal);
    // Layers are filled in a different order from the one expected below, so the result reflects
    // the engine's callback order and not registration order.
    auto& layers = *UpdateLayersManager::Instance();
    layers.AddToLayer(&late, EUpdateLayer::LateUpdate);
    layers.AddToLayer(&unscaled, EUpdateLayer::UnscaledTime);
    layers.AddToLayer(&common, EUpdateLayer::Common);
    layers.AddToLayer(&physics, EUpdateLayer::Physics);
    RunFrames(1);  // the root updater starts with its first frame
    // Drops the start-up frame, leaving just the half-speed frame to compare.
    journal.clear();
    Engine::Time::SetTimeScale(0.5f);
    RunFrames(1);
    using E = Testing::RecordingUpdatable::Entry;
    // The 0.05 s frame at half speed gives 0.025 to common and late, while unscaled keeps 0.05 and
    // physics gets its own fixed 0.02 step. Exact float comparison works for the scaled values
    // because halving is exact.
    EXPECT_EQ(journal, (std::vector<E>{{"physics", 0.02f}, {"common", 0.025f}, {"unscaled", 0.05f}, {"late", 0.025f}}));
}

} // namespace
} // namespace Tarvo
