/*
 * Pins down how loaders share scenes. Loaders with the same path and seed use one entry in a
 * common dictionary, which holds the stage and a count of users; the first Load starts the load,
 * later ones join it, and the last Unload removes scene and entry. Real loads and unloads end in a
 * later frame, while joining a loaded scene or leaving one that others use is done within the
 * call. So the tests look at flags, callbacks and entry both before and after RunFrames.
 */
#include "src/render_scenes/RenderSceneLoader.h"

#include "src/render_scenes/RenderScene.h"
#include "tests/src/render_scenes/RenderSceneFixture.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RenderSceneTests {
namespace {

using SceneId = RenderSceneLoader::SceneId;

class RenderSceneLoaderTest : public RenderSceneFixture {
protected:
    // Both loaders loaded the one scene.
    void LoadBoth(RenderSceneLoader* a, RenderSceneLoader* b) {
        // Both calls come before the frame, so b joins a load that is still running and the entry
        // ends with two users.
        a->Load();
        b->Load();
        RunFrames(1);
        ASSERT_TRUE(a->IsLoaded());
        ASSERT_TRUE(b->IsLoaded());
    }

    // The id that AddLoader gives a loader by default, so Entry(Id()) finds the entry those
    // loaders share.
    SceneId Id(int seed = 0) const { return {TestScenePath, seed}; }
};

TEST(RenderSceneLoaderSceneId, PathIsTheFileNameWithoutExtensionAndBothFieldsMakeTheId) {
    struct Case {
        const char* scenePath;
        const char* path;
    };
    // The cases cover a folder with an extension, a folder alone, an extension alone and an empty
    // path, which has to stay empty.
    for (const Case& c : {Case{"Assets/Scenes/Render/Garage.unity", "Garage"}, Case{"RenderScenes/PitStop", "PitStop"},
                          Case{"Shop.scene", "Shop"}, Case{"", ""}})
        EXPECT_EQ((SceneId{c.scenePath, 0}).Path(), c.path) << c.scenePath;
    const SceneId id{"A/Stage.scene", 3};
    EXPECT_EQ(id.Seed(), 3);
    // Equality takes the full path. A/Stage.scene and B/Stage.scene both have the name Stage but
    // are different ids.
    EXPECT_TRUE(id == (SceneId{"A/Stage.scene", 3}));
    EXPECT_FALSE(id == (SceneId{"A/Stage.scene", 4}));
    EXPECT_FALSE(id == (SceneId{"B/Stage.scene", 3}));
    // The hash is held to the seed, here 3, so ids that differ only in their path may collide and
    // equality has to tell them apart.
    EXPECT_EQ(RenderSceneLoader::SceneIdHash{}(id), 3u);
}

TEST_F(RenderSceneLoaderTest, TwoLoadersOfOneSceneShareOneLoad) {
    RenderSceneLoader* a = AddLoader();
    RenderSceneLoader* b = AddLoader();
    std::vector<std::string> calls;
    // Records the state as seen from inside the callback. The stage can already be used there, but
    // the flags still say loading, so a callback must not wait for IsLoaded.
    a->Load([&] {
        calls.push_back(std::string("a loaded=") + (a->IsLoaded() ? "yes" : "no") + " loading=" + (a->IsLoading() ? "yes" : "no") +
                        " scene=" + (a->CurrentRenderScene() ? "yes" : "no"));
    });
    b->Load([&] { calls.push_back("b"); });
    EXPECT_TRUE(a->IsLoading());
    EXPECT_FALSE(a->IsLoaded());
    ASSERT_NE(Entry(Id()), nullptr);
    EXPECT_FALSE(Entry(Id())->scene) << "an entry without a scene marks the load in progress";

    RunFrames(1);
    // The callbacks run in the order of the Load calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"a loaded=no loading=yes scene=yes", "b"}));
    EXPECT_EQ(LoadedScenesNamed(TestScene), 1);
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_FALSE(a->IsLoading());
    ASSERT_NE(a->CurrentRenderScene(), nullptr);
    EXPECT_EQ(a->CurrentRenderScene(), b->CurrentRenderScene());
    EXPECT_EQ(a->CurrentRenderScene()->gameObject()->name(), "Stage");
    EXPECT_EQ(Entry(Id())->users, 2);
    EXPECT_EQ(Entry(Id())->scene.Get(), a->CurrentRenderScene());
}

TEST_F(RenderSceneLoaderTest, ALoaderJoiningALoadedSceneHasItAtOnce) {
    RenderSceneLoader* a = AddLoader();
    a->Load();
    RunFrames(1);
    RenderSceneLoader* b = AddLoader();
    bool finished = false;
    b->Load([&] { finished = true; });
    // No frame has run since the call, so the callback came from within Load.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(b->IsLoaded());
    EXPECT_EQ(b->CurrentRenderScene(), a->CurrentRenderScene());
    // Gives a needless second load the time to show up in the count.
    RunFrames(1);
    EXPECT_EQ(LoadedScenesNamed(TestScene), 1);
}

TEST_F(RenderSceneLoaderTest, OneUsersUnloadLeavesTheSceneToTheOthersAndTheLastUnloadsIt) {
    RenderSceneLoader* a = AddLoader();
    RenderSceneLoader* b = AddLoader();
    LoadBoth(a, b);
    // The Ref turns false when the stage is destroyed and so tells, apart from the loaders' own
    // flags, whether it is still alive.
    Engine::Ref<RenderScene> scene = a->CurrentRenderScene();

    bool aFinished = false;
    // With b still using the scene there is nothing to wait for: the count drops from 2 to 1 and
    // the callback runs within the call.
    a->Unload([&] { aFinished = true; });
    EXPECT_TRUE(aFinished);
    EXPECT_FALSE(a->IsUnloading());
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(a->CurrentRenderScene(), nullptr);
    RunFrames(2);
    EXPECT_TRUE(scene);
    EXPECT_EQ(LoadedScenesNamed(TestScene), 1);
    EXPECT_TRUE(b->IsLoaded());
    EXPECT_EQ(b->CurrentRenderScene(), scene.Get());
    EXPECT_EQ(Entry(Id())->users, 1);

    bool bFinished = false;
    b->Unload([&] { bFinished = true; });
    // As the last user, b starts a real unload that ends in the next frame. It gives up the stage
    // at the call, so callers must not count on CurrentRenderScene until the callback.
    EXPECT_TRUE(b->IsUnloading());
    EXPECT_FALSE(bFinished);
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_EQ(b->CurrentRenderScene(), nullptr);
    RunFrames(1);
    EXPECT_TRUE(bFinished);
    EXPECT_FALSE(b->IsUnloading());
    EXPECT_FALSE(scene);
    EXPECT_EQ(LoadedScenesNamed(TestScene), 0);
    EXPECT_EQ(Entry(Id()), nullptr);
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(RenderSceneLoaderTest, AnUnloadFromElsewhereClearsEveryLoaderOfTheScene) {
    RenderSceneLoader* a = AddLoader();
    RenderSceneLoader* b = AddLoader();
    LoadBoth(a, b);
    // Goes past the loaders straight to the scene manager, so they have to notice the unload
    // themselves and drop the entry with its two users.
    Engine::SceneManager::UnloadSceneAsync(TestScene);
    RunFrames(1);
    for (RenderSceneLoader* loader : {a, b}) {
        EXPECT_FALSE(loader->IsLoaded());
        EXPECT_EQ(loader->CurrentRenderScene(), nullptr);
    }
    EXPECT_EQ(Entry(Id()), nullptr);

    a->Load();
    RunFrames(1);
    EXPECT_TRUE(a->IsLoaded());
    ASSERT_NE(a->CurrentRenderScene(), nullptr);
    EXPECT_EQ(LoadedScenesNamed(TestScene), 1);
    // One user, not three: the count started afresh with the new entry.
    EXPECT_EQ(Entry(Id())->users, 1);
}

TEST_F(RenderSceneLoaderTest, ALoaderThatMissedTheUnloadForgetsTheSceneWhenEnabledAgain) {
    RenderSceneLoader* a = AddLoader();
    a->Load();
    RunFrames(1);
    // While disabled, the loader does not learn of the unload and still holds the old state. It
    // has to compare with the shared state inside SetEnabled, as no frame runs before the checks
    // below.
    a->SetEnabled(false);
    Engine::SceneManager::UnloadSceneAsync(TestScene);
    RunFrames(1);
    a->SetEnabled(true);
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(a->CurrentRenderScene(), nullptr);
    a->Load();
    RunFrames(1);
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_EQ(LoadedScenesNamed(TestScene), 1);
}

TEST_F(RenderSceneLoaderTest, UnloadingWhileTheLoadRunsEndsWithNoSceneAndNoLoadCallback) {
    RenderSceneLoader* a = AddLoader();
    bool loaded = false, unloaded = false;
    a->Load([&] { loaded = true; });
    a->Unload([&] { unloaded = true; });
    // Two frames leave room for the load and the unload to end one after the other.
    RunFrames(2);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(a->IsLoading());
    EXPECT_FALSE(a->IsUnloading());
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(LoadedScenesNamed(TestScene), 0);
    EXPECT_EQ(Entry(Id()), nullptr);
}

TEST_F(RenderSceneLoaderTest, UnloadWithoutALoadOnlyCallsBack) {
    // Another loader keeps the scene loaded, so an Unload that wrongly gave up a share it never
    // took would show here.
    RenderSceneLoader* other = AddLoader();
    other->Load();
    RunFrames(1);
    RenderSceneLoader* a = AddLoader();
    bool finished = false;
    a->Unload([&] { finished = true; });
    EXPECT_TRUE(finished);
    RunFrames(1);
    EXPECT_TRUE(other->IsLoaded());
    EXPECT_EQ(LoadedScenesNamed(TestScene), 1);
}

TEST_F(RenderSceneLoaderTest, ADestroyedLoaderLetsGoAndLeavesTheSceneForTheNext) {
    RenderSceneLoader* a = AddLoader();
    a->Load();
    RunFrames(1);
    Engine::Ref<RenderScene> scene = a->CurrentRenderScene();
    Engine::World::Destroy(a->gameObject());
    RunFrames(1);
    EXPECT_TRUE(scene);
    // Destroying a loader gives back its share but, unlike Unload, keeps the scene. An entry with
    // a stage and 0 users is therefore a valid state.
    EXPECT_EQ(Entry(Id())->users, 0);

    RenderSceneLoader* b = AddLoader();
    b->Load();
    EXPECT_TRUE(b->IsLoaded()) << "the kept scene is taken without a new load";
    EXPECT_EQ(b->CurrentRenderScene(), scene.Get());
    // An explicit Unload by the only user does remove the kept scene.
    b->Unload();
    RunFrames(1);
    EXPECT_FALSE(scene);
    EXPECT_EQ(LoadedScenesNamed(TestScene), 0);
}

TEST_F(RenderSceneLoaderTest, SeedsLoadSeparateCopiesStackedUpToTheStageRoot) {
    std::vector<RenderSceneLoader*> loaders;
    // With a factor of 40 the copies are lifted by 0, 40 and 120. The gap between 1 and 3 shows
    // that the height follows the seed and not the number of copies loaded.
    for (int seed : {0, 1, 3}) {
        loaders.push_back(AddLoader(TestScenePath, seed));
        loaders.back()->seedOffsetFactor = 40.0f;
        loaders.back()->Load();
    }
    RunFrames(1);
    EXPECT_EQ(LoadedScenesNamed(TestScene), 3);
    for (RenderSceneLoader* loader : loaders) {
        ASSERT_TRUE(loader->IsLoaded());
        const Engine::Scene* scene = loader->CurrentRenderScene()->gameObject()->scene();
        const float lift = 40.0f * static_cast<float>(loader->Scene.seed);
        const auto& roots = scene->GetRootGameObjects();
        ASSERT_EQ(roots.size(), 3u);
        // Roots up to the one holding the stage move; the ones after it stay.
        EXPECT_FLOAT_EQ(roots[0]->transform()->position().y, lift) << loader->Scene.seed;
        EXPECT_FLOAT_EQ(roots[1]->transform()->position().y, lift) << loader->Scene.seed;
        EXPECT_FLOAT_EQ(roots[2]->transform()->position().y, 0.0f) << loader->Scene.seed;
    }
    EXPECT_NE(loaders[0]->CurrentRenderScene(), loaders[1]->CurrentRenderScene());
    EXPECT_NE(loaders[1]->CurrentRenderScene(), loaders[2]->CurrentRenderScene());
}

TEST_F(RenderSceneLoaderTest, AFailedLoadIsLoggedAndNeverCallsBack) {
    struct Case {
        const char* path;
        const char* error;
    };
    // The first scene does not exist; the second loads but holds no stage. Since no callback comes
    // in either case, a caller can tell the failure only from IsLoading and IsLoaded both being
    // false.
    for (const Case& c : {Case{"Scenes/NoSuchScene.scene", "'NoSuchScene' couldn't be loaded"},
                          Case{SceneWithoutStage, "Render scene 'TestSceneWithoutStage' holds no RenderScene"}}) {
        RenderSceneLoader* loader = AddLoader(c.path);
        bool finished = false;
        loader->Load([&] { finished = true; });
        RunFrames(2);
        EXPECT_TRUE(log->Contains(c.error)) << c.path;
        EXPECT_FALSE(finished) << c.path;
        EXPECT_FALSE(loader->IsLoading()) << c.path;
        EXPECT_FALSE(loader->IsLoaded()) << c.path;
        // No entry may be left behind, as one without a scene would look like a load still in
        // progress.
        EXPECT_EQ(Entry({c.path, 0}), nullptr) << c.path;
    }
}

TEST_F(RenderSceneLoaderTest, ALoaderDeactivatedWhileLoadingStopsAndCanLoadAgain) {
    RenderSceneLoader* a = AddLoader();
    bool finished = false;
    a->Load([&] { finished = true; });
    a->gameObject()->SetActive(false);
    // Deactivating ends this loader's wait at once, but the scene itself still comes in during the
    // next frame.
    EXPECT_FALSE(a->IsLoading());
    RunFrames(1);
    EXPECT_FALSE(finished);
    a->gameObject()->SetActive(true);
    a->Load([&] { finished = true; });
    // The second Load finds the scene already there and calls back without a frame.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_EQ(LoadedScenesNamed(TestScene), 1);
    // The broken-off first Load must not leave a user behind, or the scene would never reach its
    // last Unload.
    EXPECT_EQ(Entry(Id())->users, 1);
}

} // namespace
} // namespace RenderSceneTests
