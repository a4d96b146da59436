/*
 * Loads small JSON assets asynchronously through the real resource system and checks when
 * callbacks arrive. The fixture writes the files, points the resource root at them and starts the
 * update layers, which poll the pending requests once frames run. Tests then start loads, run a
 * frame and compare a journal of callbacks, covering the single-request wrapper as well as the
 * shared loader with its cache.
 */
#include "engine/resources/Resources.h"
#include "src/core/DelayedResourceRequestWrapper.h"
#include "src/core/ResourcesLoader.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "tests/support/GameFixture.h"

#include <fstream>

namespace Tarvo {
namespace {

class Tuning : public Engine::DataAsset {
public:
    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>&) override {
        // A document without the key gives 0, which differs from the 7 and 8 written by the
        // fixture.
        value = document.value("value", 0);
    }
    int value = 0;
};

class AsyncLoading : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The root is shared by the whole process, so it is remembered here and put back in
        // TearDown for later tests.
        previousRoot = Engine::Resources::Root();
        std::filesystem::create_directories(dataDir / "res" / "Parameters");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(dataDir / "res" / "Parameters" / "Tuning.json") << R"({"value": 7})";
        std::ofstream(dataDir / "res" / "Parameters" / "Other.json") << R"({"value": 8})";
        Engine::Resources::SetRoot(dataDir / "res");
        // The layers need the root updater's loop, so that is created first.
        UpdateLayersManager::Create(UpdatesSystem::CreateInstanceIfNone(false)->Loop());
        RunFrames(1);  // the root updater runs from its first frame on
    }
    void TearDown() override {
        GameFixture::TearDown();
        Engine::Resources::SetRoot(previousRoot);
    }
    std::filesystem::path previousRoot;
};

TEST_F(AsyncLoading, WrapperReportsInTheFrameAfterTheLoadFinished) {
    auto request = Engine::Resources::LoadAsync<Tuning>("Parameters/Tuning");
    std::vector<std::string> journal;
    // The wrapper has two callbacks: this one receives the finished request, and the one given to
    // Start follows it.
    DelayedResourceRequestWrapper wrapper(request, Action<Engine::ResourceRequest&>([&](Engine::ResourceRequest& r) {
        journal.push_back("request " + std::to_string(std::static_pointer_cast<Tuning>(r.asset())->value));
    }));
    wrapper.Start(Action<>([&] { journal.push_back("operation"); }));
    EXPECT_TRUE(wrapper.IsRegistered());
    RunFrames(1);  // the load finishes at the start of this frame and is seen by this frame's poll
    EXPECT_EQ(journal, (std::vector<std::string>{"request 7", "operation"}));
    EXPECT_FALSE(wrapper.IsRegistered());
    // A further frame adds nothing, so the wrapper reports once and has left the update layer.
    RunFrames(1);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AsyncLoading, LoaderSharesALoadCachesItAndTellsWhenAllAreDone) {
    auto& loader = ResourcesLoader::Instance();
    std::vector<std::string> journal;
    auto record = [&journal](const char* who) {
        return Action<ResourcesLoader::AssetPtr>([&journal, who](ResourcesLoader::AssetPtr asset) {
            journal.push_back(std::string(who) + (asset ? " got " + asset->name() : " got nothing"));
        });
    };
    loader.LoadResourceAsync<Tuning>("Parameters/Tuning", record("a"));
    loader.LoadResourceAsync<Tuning>("Parameters/Tuning", record("b"));
    // No such file exists; the callback still runs, with a null asset, so a failed load does not
    // hold up the "all" action.
    loader.LoadResourceAsync<Tuning>("Parameters/Missing", record("c"));
    loader.CallActionThenAllResourcesLoaded(Action<>([&journal] { journal.push_back("all"); }));
    // Three requests make two loads, because a and b ask for the same path and share one.
    EXPECT_EQ(loader.ActiveLoadProcessesCount(), 2);
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a got Tuning", "b got Tuning", "c got nothing", "all"}));
    loader.LoadResourceAsync<Tuning>("Parameters/Tuning", record("d"));
    // No frame has run since the request: a cached asset is delivered inside the call itself.
    EXPECT_EQ(journal.back(), "d got Tuning");
}

TEST_F(AsyncLoading, AClearedLoadIsUnloadedAndReportsToNobody) {
    auto& loader = ResourcesLoader::Instance();
    int reports = 0;
    loader.LoadResourceAsync<Tuning>("Parameters/Other", Action<ResourcesLoader::AssetPtr>([&reports](auto) { ++reports; }));
    // Cleared before any frame runs, so the load is still pending at this point.
    loader.ClearAllLoadProcesses();
    EXPECT_EQ(loader.ActiveLoadProcessesCount(), 0);
    RunFrames(1);
    EXPECT_EQ(reports, 0);
    // The abandoned asset does not stay behind in the resource cache either.
    EXPECT_EQ(Engine::Resources::CachedCount(), 0u);
}

} // namespace
} // namespace Tarvo
