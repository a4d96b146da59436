/*
 * Checks loading of JSON data assets and registered prefabs against a temporary resource folder.
 * The fixture writes two good documents, one that does not parse and one with a value of the wrong
 * type, then points the resource root there and puts the old root back afterwards. A document that
 * cannot be found or parsed gives null, while one that parses but does not suit its reader gives
 * an asset with defaults. Captured log errors tell the loud failures from the quiet ones.
 */
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class SpeedTable : public Engine::DataAsset {
public:
    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override {
        // The contains test has to come first: on a const nlohmann object, operator[] with an
        // absent key is undefined. A bad value leaves top at its default and is reported through
        // errors instead of an exception.
        if (document.contains("top") && document["top"].is_number()) top = document["top"].get<float>();
        else errors.push_back("top: expected number");
    }
    float top = 0.0f;
};

// A careless reader: nlohmann throws when "top" is absent or not a number.
class ThrowingTable : public Engine::DataAsset {
public:
    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>&) override {
        // The two reads are separate on purpose of the tests: with {"top": 240} this one succeeds
        // and the next throws, leaving the object half filled. The defaults are non-zero so that
        // they differ from a zeroed object.
        top = document.at("top").get<float>();
        limit = document.at("limit").get<float>();
    }
    float top = 1.0f;
    float limit = 2.0f;
};

class ResourcesFixture : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        root = std::filesystem::path(::testing::TempDir()) / ("resources_" + std::to_string(::getpid()));
        // Must precede the writes, since an ofstream does not create missing directories.
        std::filesystem::create_directories(root / "Parameters");
        Write("Parameters/Fast", R"({"top": 240})");
        Write("Parameters/Slow", R"({"top": 120})");
        Write("Parameters/Broken", R"({"top": )");
        Write("Parameters/Wrong", R"({"top": "high"})");
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        // The engine shuts down while the test root is still set and its files exist; the root is
        // restored next, and the folder is deleted last.
        HeadlessEngine::TearDown();
        Engine::Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    // Takes a path in the form Load uses and appends the extension. The temporary stream closes at
    // the end of the statement, so the text is on disk when Write returns.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / (path + ".json")) << text; }

    std::filesystem::path root, previousRoot;
    // Built with the fixture, before SetUp, so it also catches errors logged during set-up.
    TestSupport::LogCapture log;
};

TEST_F(ResourcesFixture, LoadsDataAssetsOnceAndCachesThem) {
    auto fast = Engine::Resources::Load<SpeedTable>("Parameters/Fast");
    ASSERT_TRUE(fast);
    EXPECT_FLOAT_EQ(fast->top, 240.0f);
    EXPECT_EQ(fast->name(), "Fast");
    // Compares handles, not contents: the second load has to return the very same object.
    EXPECT_EQ(Engine::Resources::Load<SpeedTable>("Parameters/Fast"), fast);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ResourcesFixture, BadResourcesYieldNullOrDefaultsWithAnError) {
    EXPECT_FALSE(Engine::Resources::Load<SpeedTable>("Parameters/Missing"));
    EXPECT_FALSE(Engine::Resources::Load<SpeedTable>("Parameters/Broken"));
    auto wrong = Engine::Resources::Load<SpeedTable>("Parameters/Wrong");
    ASSERT_TRUE(wrong);
    EXPECT_FLOAT_EQ(wrong->top, 0.0f);
    // One error each for the missing file, the unparsable one and the wrong type.
    EXPECT_EQ(log.errors.size(), 3u);
}

// A reader that throws half way is a bad document, not a crash: a default asset and one line naming the file.
TEST_F(ResourcesFixture, AReaderThatThrowsGivesADefaultAssetAndOneErrorLine) {
    for (const char* path : {"Parameters/Wrong", "Parameters/Fast"}) {
        SCOPED_TRACE(path);
        log.errors.clear();
        auto table = Engine::Resources::Load<ThrowingTable>(path);
        ASSERT_TRUE(table);
        EXPECT_FLOAT_EQ(table->top, 1.0f);  // not the 240 read before "limit" was found missing
        EXPECT_FLOAT_EQ(table->limit, 2.0f);
        ASSERT_EQ(log.errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(log.errors[0].rfind("Resource '" + std::string(path) + "': unreadable (", 0), 0u) << log.errors[0];
        EXPECT_TRUE(log.errors[0].ends_with("); using defaults")) << log.errors[0];
        Engine::Resources::UnloadAll();
    }
}

TEST_F(ResourcesFixture, QuietLoadsFailWithoutALine) {
    EXPECT_FALSE(Engine::Resources::LoadQuietly<SpeedTable>("Parameters/Missing"));
    EXPECT_FALSE(Engine::Resources::LoadQuietly<SpeedTable>("Parameters/Broken"));
    EXPECT_TRUE(log.errors.empty());
    auto fast = Engine::Resources::LoadQuietly<SpeedTable>("Parameters/Fast");
    ASSERT_TRUE(fast);
    EXPECT_FLOAT_EQ(fast->top, 240.0f);
}

TEST(ResourcePaths, NeverLeaveTheResourceFolder) {
    for (const char* ok : {"Parameters/GlobalGameParameters", "PlayerCar", "a/b/c"}) EXPECT_TRUE(Engine::Resources::IsValidPath(ok)) << ok;
    for (const char* bad : {"", "/etc/passwd", "../secret", "a/../../b", "a//b", "a/", "./a", "C:/x", "a\\b"})
        EXPECT_FALSE(Engine::Resources::IsValidPath(bad)) << bad;
}

TEST_F(ResourcesFixture, LoadAllListsTheFolderByName) {
    auto all = Engine::Resources::LoadAll<SpeedTable>("Parameters");
    // Wrong still counts because its document parses and yields a default asset. The order is
    // checked because directory iteration itself promises none.
    ASSERT_EQ(all.size(), 3u);  // the broken document is skipped
    EXPECT_EQ(all[0]->name(), "Fast");
    EXPECT_EQ(all[1]->name(), "Slow");
    EXPECT_EQ(all[2]->name(), "Wrong");
}

TEST_F(ResourcesFixture, AsyncLoadsCompleteOnALaterFrame) {
    auto request = Engine::Resources::LoadAsync<SpeedTable>("Parameters/Slow");
    auto missing = Engine::Resources::LoadAsync<SpeedTable>("Parameters/Missing");
    int completions = 0;
    request->OnCompleted([&](Engine::ResourceRequest&) { ++completions; });
    // Even a load that could finish at once stays pending until a frame runs, which leaves time to
    // attach the callback.
    EXPECT_FALSE(request->isDone());
    RunFrames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(completions, 1);
    // A failed request also completes, with a null asset, so done does not mean loaded.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
}

TEST_F(ResourcesFixture, UnloadUnusedAssetsFreesOnlyWhatNobodyHolds) {
    auto kept = Engine::Resources::Load<SpeedTable>("Parameters/Fast");
    // The returned handle is dropped at once, leaving the cache as the sole holder of Slow; that
    // is the one asset freed below.
    Engine::Resources::Load<SpeedTable>("Parameters/Slow");
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssets(), 1);
    EXPECT_EQ(Engine::Resources::CachedCount(), 1u);
}

TEST_F(ResourcesFixture, PrefabsBuildFreshCopiesThatRememberTheirPrefab) {
    int builds = 0;
    Engine::Resources::RegisterPrefab("Props/Cone", [&builds](const Engine::Prefab& prefab) {
        ++builds;
        auto* go = Engine::GameObject::Create("Cone");
        // No document was written for Props/Cone, so Data() is null and the tag becomes NoData.
        go->SetTag(prefab.Data() ? "WithData" : "NoData");
        return go;
    });
    auto prefab = Engine::Resources::Load<Engine::Prefab>("Props/Cone");
    ASSERT_TRUE(prefab);
    auto* parent = Engine::GameObject::Create("Track");
    auto* first = Engine::Instantiate(prefab, parent->transform());
    // Copying an instance goes back to the prefab it remembers and runs the builder again. Loading
    // the prefab built nothing, hence two builds in total.
    auto* second = Engine::Instantiate(first);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_EQ(second->prefab(), prefab);
    EXPECT_TRUE(first->CompareTag("NoData"));
    // The root has no Props folder on disk, so the listing must include registered prefabs.
    EXPECT_EQ(Engine::Resources::LoadAll<Engine::Prefab>("Props").size(), 1u);
}

} // namespace
