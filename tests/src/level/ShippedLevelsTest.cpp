/*
 * Follows level data from the JSON documents to built roads that can be hit by rays. The first
 * fixture reads and checks the documents, compares them with the level list, and instantiates
 * prefabs, including the substitute for an unusable document. Two plain tests generate levels in
 * memory and damage them to exercise the layout checks. The last fixture adds physics and probes
 * the road collider of each listed level. Both fixtures create the update layers before a level is
 * instantiated, and prefabs have to be registered before they are loaded by name.
 */
#include "content/levels/LevelPrefabs.h"

#include "tools/trackgen/TrackGenerator.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/level/GameLayers.h"
#include "src/level/LevelChecks.h"
#include "src/level/LevelDocumentReader.h"
#include "src/level/LevelDocumentWriter.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/level/LevelsConfig.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

using namespace Tarvo::Velorun;

// Built from the source path and not from the current resource root, so it stays the same when a
// test moves that root.
std::filesystem::path LevelsFolder() { return std::filesystem::path(VELORUN_SOURCE_RESOURCES) / "LevelPrefabs"; }

class ShippedLevelsTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The tests look up the Road layer by name, which needs the names registered first.
        GameLayers::Register();
        // Moving and blinking obstacles of a level run on the update layers.
        Tarvo::UpdateLayersManager::Create(Tarvo::UpdatesSystem::CreateInstanceIfNone(false)->Loop());
    }
};

TEST_F(ShippedLevelsTest, EveryLevelReadsAndPassesTheChecks) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LevelsFolder())) {
        LevelDocument document;
        std::vector<std::string> errors;
        // The message is evaluated only when the assertion fails, so front() is not called on the
        // empty error list of a good file. The same holds for the problems below.
        ASSERT_TRUE(LevelDocumentReader::ReadFile(entry.path().string(), document, errors)) << errors.front();
        const std::vector<std::string> problems = LevelChecks::Check(document);
        EXPECT_TRUE(problems.empty()) << entry.path() << ": " << problems.front();
        // Distances run along the road from its start, so the last slice's distance is the length
        // of the whole road.
        const float length = document.roadSlices.back().distanceFromStart;
        EXPECT_GE(length, 600.0f) << entry.path();
        EXPECT_LE(length, 2000.0f) << entry.path();
        ++count;
    }
    // Without this floor an empty or half-filled folder would pass, as the loop would have little
    // or nothing to check.
    EXPECT_GE(count, 44);
}

TEST_F(ShippedLevelsTest, LevelListNamesShippedLevelsForEveryLeagueAndBoss) {
    const LevelsConfig& list = LevelsConfig::Instance();
    std::map<League, int> perLeague;
    std::map<EBoss, int> perBoss;
    for (const LevelConfig& config : list.LevelConfigs()) {
        EXPECT_TRUE(std::filesystem::exists(LevelsFolder() / (config.levelPrefabName + ".json"))) << config.levelPrefabName;
        if (config.bossLevel) {
            // Boss levels are counted by boss only. Counted here as well, League::None would
            // become a tenth key in perLeague and break the count of nine.
            EXPECT_EQ(config.league, League::None);
            ++perBoss[config.boss];
        } else {
            ++perLeague[config.league];
        }
    }
    // A key appears only once a level uses it, so the map sizes count leagues and bosses that have
    // at least one level. Nine leagues with four levels each and eight bosses make 9 * 4 + 8 = 44,
    // the number the other tests ask for.
    EXPECT_EQ(perLeague.size(), 9u);
    for (const auto& [league, levels] : perLeague) EXPECT_GE(levels, 4) << static_cast<int>(league);
    EXPECT_EQ(perBoss.size(), 8u);
    EXPECT_TRUE(list.IsTutorialLevel(0));
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(ShippedLevelsTest, LevelPrefabBuildsConfigRoadAndScenery) {
    // Registration makes the prefabs loadable by name, so it has to come before the loads below.
    ASSERT_GE(LevelPrefabs::RegisterAll(), 44);
    for (const char* name : {"Waterslides_1", "Railway_2", "Boss_Chen"}) {
        Engine::GameObject* level =
            Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(std::string("LevelPrefabs/") + name));
        ASSERT_NE(level, nullptr) << name;
        auto* config = level->GetComponent<LevelPrefabConfig>();
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->RoadSlicesMap(), nullptr);
        // Two calls must return the same object: the map is kept, not built anew for each caller.
        EXPECT_EQ(config->RoadSlicesMap(), config->RoadSlicesMap());
        EXPECT_GT(config->TrackLength(), 600.0f);
        // The finish is stored as a share of the track: 0.9 on a 1000 m track lies at 900 m.
        EXPECT_FLOAT_EQ(config->TrackFinishPointDistanceFromStart(),
                        config->NormalizedTrackFinishPoint() * config->TrackLength());
        Engine::Transform* road = level->transform()->Find("Road");
        ASSERT_NE(road, nullptr);
        EXPECT_EQ(road->gameObject()->layer(), GameLayers::Road);
        EXPECT_TRUE(Engine::LayerMask::GetMask({"Road"}).Contains(road->gameObject()->layer()));
        const auto& mesh = road->gameObject()->GetComponent<Engine::MeshFilter>()->sharedMesh();
        ASSERT_TRUE(mesh && mesh->IsValid());
        // The mesh goes through the very points the map uses, and its faces point up along the slice normals.
        const auto& slices = config->RoadSlicesMap()->RoadSlices();
        // Vertices are stored slice after slice, PointsCount to a slice, so point i of slice s is
        // vertex s * PointsCount + i. The loop below relies on this layout.
        ASSERT_EQ(mesh->vertices.size(), slices.size() * RoadSlice::PointsCount);
        // Every 37th slice is enough of a sample. The positions are compared exactly, since the
        // mesh should hold the map's points unchanged.
        for (size_t s = 0; s < slices.size(); s += 37)
            for (size_t i = 0; i < RoadSlice::PointsCount; ++i)
                EXPECT_EQ(mesh->vertices[s * RoadSlice::PointsCount + i], slices[s].points[i].position);
        // These normals follow from the triangle winding alone. A dot product above 0.9 allows
        // about 26 degrees between them and the stored normals, while a triangle wound the wrong
        // way would give a negative value.
        Engine::Mesh recalculated;
        recalculated.vertices = mesh->vertices;
        recalculated.triangles = mesh->triangles;
        recalculated.RecalculateNormals();
        for (size_t v = 0; v < mesh->normals.size(); v += 53)
            EXPECT_GT(Engine::Vector3::Dot(recalculated.normals[v], mesh->normals[v]), 0.9f) << name << " " << v;
        EXPECT_GT(level->transform()->Find("Scenery")->childCount(), 0);
    }
    EXPECT_TRUE(log->errors.empty());
}

// A level whose document cannot be used is still raced, on a plain road under its name, so the game
// never stands without a track.
TEST_F(ShippedLevelsTest, BadLevelDocumentSaysWhyAndBuildsADefaultRoad) {
    // The error is the first line expected in the log, and lines is how many log lines must start
    // with the file's name. The first document has only its name and lacks 13 fields, which gives
    // 13 lines. The second has every field but an empty road, which gives one.
    struct Case { const char* document; const char* error; size_t lines; };
    const Case cases[] = {
        {R"({"name": "Broken"})", "LevelPrefabs/Broken.json: league: missing", 13},
        {R"({"name": "Broken", "league": 8, "theme": "Railway", "normalizedTrackStartPoint": 0.1,
             "normalizedTrackFinishPoint": 0.9, "profiles": [], "roadSlices": [], "raceTrackAreaModifiers": [],
             "obstacles": [], "pathMarkers": [], "scenery": [], "walls": [], "finishCamera": [], "perLayerCulling": null})",
         "LevelPrefabs/Broken.json: roadSlices: a road needs at least one profile and two slices, got 0 and 0", 1},
    };
    // The broken files go under the test's own data folder, so the shipped levels are not touched.
    const auto root = dataDir / "resources";
    std::filesystem::create_directories(root / "LevelPrefabs");
    Engine::Resources::SetRoot(root);
    for (const Case& c : cases) {
        // Both cases use the same prefab name. Unloading keeps the second from getting the first
        // one's cached prefab, and clearing the log makes front() belong to the current case.
        Engine::Resources::UnloadAll();
        log->errors.clear();
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before RegisterAll reads it.
        std::ofstream(root / "LevelPrefabs" / "Broken.json") << c.document;
        // A broken document still counts as registered, which is what lets the load below find it.
        EXPECT_EQ(LevelPrefabs::RegisterAll(), 1);
        Engine::GameObject* level = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>("LevelPrefabs/Broken"));
        ASSERT_NE(level, nullptr) << c.error;
        EXPECT_EQ(level->name(), "Broken");
        auto* config = level->GetComponent<LevelPrefabConfig>();
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->RoadSlicesMap(), nullptr);
        EXPECT_GT(config->TrackFinishPointDistanceFromStart(), 400.0f);
        ASSERT_FALSE(log->errors.empty());
        EXPECT_EQ(log->errors.front(), c.error);
        // Only lines about this document are counted; building the substitute level may log
        // others.
        const auto aboutTheFile = std::count_if(log->errors.begin(), log->errors.end(),
                                                [](const std::string& line) { return line.starts_with("LevelPrefabs/Broken.json"); });
        EXPECT_EQ(static_cast<size_t>(aboutTheFile), c.lines) << c.error;
        Engine::World::DestroyImmediate(level);
    }
    // The resource root is shared by the whole process, so later tests need the shipped one back.
    Engine::Resources::UnloadAll();
    Engine::Resources::SetRoot(VELORUN_SOURCE_RESOURCES);
}

// Generates each theme twice from the same seed and length and compares the written documents, so
// a difference in any written field shows up.
TEST(TrackGeneratorTest, SameSeedSameLevelAndEveryThemeWorks) {
    for (const TrackTheme& theme : TrackTheme::All()) {
        LevelDocument a, b;
        std::vector<std::string> problems;
        ASSERT_TRUE(TrackGenerator::Generate(theme, 99, 700.0f, "A", a, problems)) << theme.name;
        ASSERT_TRUE(TrackGenerator::Generate(theme, 99, 700.0f, "A", b, problems));
        EXPECT_EQ(LevelDocumentWriter::ToText(a), LevelDocumentWriter::ToText(b)) << theme.name;
        // Points run from left to right, so the first is the road's left edge. It is raised above
        // zero just for themes with a pipe radius; on the others the road edge is not lifted.
        EXPECT_EQ(a.profiles[0].points[0].y > 0.0f, theme.pipeRadius > 0.0f) << theme.name;
    }
}

// Starts from one generated level that is sound, applies a single kind of damage per case, and
// looks for the matching message among the reported problems.
TEST(LevelChecksTest, BrokenLayoutsAreCaught) {
    LevelDocument good;
    std::vector<std::string> problems;
    ASSERT_TRUE(TrackGenerator::Generate(TrackTheme::ForLeague(League::Lawn), 5, 700.0f, "L", good, problems));
    struct Case {
        const char* name;
        void (*damage)(LevelDocument&);
        const char* expected;
    };
    // The two frame cases are kept apart by length: (0.3, 1, 0) is about 1.04 long and so not
    // unit, while (0, 0.8, 0.6) has length 1 and is wrong only in its angle to the other axes.
    const Case cases[] = {
        {"distance", [](LevelDocument& d) { d.roadSlices[10].distanceFromStart += 0.5f; }, "differs from arc length"},
        {"order", [](LevelDocument& d) { d.roadSlices[10].distanceFromStart = d.roadSlices[9].distanceFromStart; },
         "distance does not increase"},
        {"frame", [](LevelDocument& d) { d.roadSlices[4].up = Engine::Vector3{0.3f, 1.0f, 0.0f}; }, "not unit"},
        {"orthogonal", [](LevelDocument& d) { d.roadSlices[4].up = Engine::Vector3{0.0f, 0.8f, 0.6f}; }, "not orthogonal"},
        {"points", [](LevelDocument& d) { std::swap(d.profiles[0].points[1], d.profiles[0].points[2]); },
         "not ordered left to right"},
        {"start grid", [](LevelDocument& d) { d.normalizedTrackStartPoint = 0.03f; }, "needed for the grid"},
        {"finish", [](LevelDocument& d) { d.normalizedTrackFinishPoint = 0.99f; }, "after the finish"},
        {"no free lane", [](LevelDocument& d) {
             // Five cones in one row at 300 m, two apart from -4 to 4, block the road across its
             // width.
             for (float offset : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) d.obstacles.push_back({"Cone", 300.0f, offset, 0.0f, 0.0f});
         }, "no free lane"},
        {"respawn end", [](LevelDocument& d) {
             // The zone runs to 1.0, the very end of the normalized track.
             d.raceTrackAreaModifiers.push_back({LevelDocument::BlockRespawnType, 0.9f, 1.0f, 0.0f});
         }, "touches an end"},
        {"overlap", [](LevelDocument& d) {
             // 300 m north, then back south 4 m above the way out.
             d.roadSlices.clear();
             float distance = 0.0f;
             // Slices 0 to 150 lead out to z = 300. Slice 151 sits right above the last of them,
             // and slice 301 is back at z = 0.
             for (int i = 0; i < 302; ++i) {
                 const bool back = i >= 151;
                 const Engine::Vector3 p = back ? Engine::Vector3{0.0f, 4.0f, 300.0f - 2.0f * (i - 151)}
                                                : Engine::Vector3{0.0f, 0.0f, 2.0f * i};
                 // Summing the real gaps keeps the distances equal to the arc length: 300 m out, 4
                 // m up and 300 m back make 604 m. The fault left to find is the overlap.
                 if (i > 0) distance += Engine::Vector3::Distance(p, d.roadSlices.back().position);
                 d.roadSlices.push_back({distance, p, back ? Engine::Vector3::back() : Engine::Vector3::forward(),
                                         Engine::Vector3::up(), 0, false});
             }
         }, "passes within the projection window"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so that damage does not pile up.
        LevelDocument broken = good;
        c.damage(broken);
        problems = LevelChecks::Check(broken);
        ASSERT_FALSE(problems.empty()) << c.name;
        bool found = false;
        // One kind of damage can raise several problems, so the expected text may be in any of
        // them.
        for (const std::string& p : problems) found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << problems.front();
    }
}

} // namespace

// Levels on the physics fixture, for tests that need real colliders. It shares no setup with
// ShippedLevelsTest, so the test registers the layers and prefabs itself.
class ShippedRoadColliders : public PhysicsTests::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Moving and blinking obstacles of a level run on the update layers.
        Tarvo::UpdateLayersManager::Create(Tarvo::UpdatesSystem::CreateInstanceIfNone(false)->Loop());
    }
    // The base teardown runs while the singletons from SetUp still exist; the reset after it keeps
    // them out of the next test.
    void TearDown() override {
        PhysicsFixture::TearDown();
        Tarvo::SingletonRegistry::ResetAllForTests();
    }
};

// Rays down from above every slice centre meet the road collider at the slice's own point, on every level.
TEST_F(ShippedRoadColliders, RaysDownHitEverySliceWithinOneCentimetre) {
    // Collects the errors logged from here on, to be checked once all levels have been built.
    TestSupport::LogCapture quiet;
    GameLayers::Register();
    LevelPrefabs::RegisterAll();
    const auto levels = LevelsConfig::Instance().LevelConfigs();
    ASSERT_FALSE(levels.empty());
    const Engine::LayerMask road = Engine::LayerMask::GetMask({"Road"});
    for (const LevelConfig& entry : levels) {
        Engine::GameObject* level = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>("LevelPrefabs/" + entry.levelPrefabName));
        ASSERT_NE(level, nullptr) << entry.levelPrefabName;
        // The level's colliders were only just created; the flush comes before the first ray so
        // that the rays can meet them.
        physics->Flush();
        const auto& slices = level->GetComponent<LevelPrefabConfig>()->RoadSlicesMap()->RoadSlices();
        int misses = 0;
        for (const RoadSlice& slice : slices) {
            // The last slice is the mesh's outer edge, where a ray could graze the boundary; aim 1 mm inside.
            const float inside = &slice == &slices.back() ? -0.001f : 0.0f;
            // Above means along the slice's normal, so banked and looping road is hit squarely.
            // The ray starts 2 m over the road and is 4 m long, which takes it 2 m past the
            // surface.
            const Engine::Vector3 from = slice.CenterPointPosition() + slice.forward * inside + slice.Normal() * 2.0f;
            Engine::RaycastHit hit;
            // The hit point is read only if the ray met something. A hit more than 1 cm away
            // counts as a miss too, for example on another stretch of road.
            if (!Engine::Physics::Raycast(from, slice.Normal() * -1.0f, 4.0f, road, hit) ||
                Engine::Vector3::Distance(hit.point, slice.CenterPointPosition()) > 0.01f) {
                ++misses;
                // This failure does not stop the test, so one run lists each bad slice.
                ADD_FAILURE() << entry.levelPrefabName << ": no road under the slice at " << slice.distanceFromStart << " m";
            }
        }
        EXPECT_EQ(misses, 0) << entry.levelPrefabName;
        // All levels are built in the same world. If this one stayed, rays meant for the next
        // could hit its road.
        Engine::DestroyImmediate(level);
        RunFrames(1);
    }
    EXPECT_TRUE(quiet.errors.empty());
}
