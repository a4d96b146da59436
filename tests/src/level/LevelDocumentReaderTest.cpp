/*
 * Checks that a level document survives the way through text and back, that damaged ones are
 * refused with a message naming file and field, and that rounded road frames are repaired. The
 * tests start from SmallDocument; the reading tests turn it into text with the writer, parse that
 * and hand the Json to the reader. The reader reports through its return value, the error list and
 * the output document, and a refusal must leave that document alone.
 */
#include "src/level/LevelDocumentReader.h"

#include "src/level/LevelDocumentWriter.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using namespace Tarvo::Velorun;

// Builds a small valid document with something in each list that the tests look at. The damage
// cases address its entries by index, so they rely on its shape: one profile, four slices, and two
// modifiers of which the second carries a lateral offset. Changing these counts or their order
// changes the expected messages.
LevelDocument SmallDocument() {
    LevelDocument document;
    document.name = "Small";
    document.league = League::Candy;
    document.theme = "Candy";
    document.normalizedTrackStartPoint = 0.25f;
    document.normalizedTrackFinishPoint = 0.75f;
    document.profiles.push_back(RoadProfile::Pipe(9.0f, 6.0f));
    // Slices stand 2 apart along z, at 0, 2, 4 and 6, all with profile 0; the third alone is a
    // cliff, so a flag read into the wrong slice would show.
    for (int i = 0; i < 4; ++i)
        document.roadSlices.push_back({2.0f * i, {0.0f, 1.0f, 2.0f * i}, Engine::Vector3::forward(),
                                       Engine::Vector3::up(), 0, i == 2});
    document.raceTrackAreaModifiers.push_back({LevelDocument::BlockRespawnType, 0.3f, 0.4f, 0.0f});
    document.raceTrackAreaModifiers.push_back({LevelDocument::RespawnLateralOffsetType, 0.5f, 0.6f, -1.5f});
    document.obstacles.push_back({"Cone", 3.0f, 1.25f, 0.0f, 15.0f});
    document.pathMarkers.push_back({"Path", {{{1, 2, 3}, Engine::Quaternion::identity()}}});
    document.scenery.push_back({"Tree", {5, 0, 1}, Engine::Quaternion::Euler(0, 90, 0), {2, 2, 2}});
    document.walls.push_back({0.0f, 6.0f, -1, 1.2f});
    document.finishCamera.entries.push_back({0.5625f, {0, 4, 10}, Engine::Quaternion::identity(), 55.0f});
    // The optional part is first filled with its defaults and then changed in three places. What
    // is not touched, such as DistanceMultiplier, must come back with its default of 1.
    document.perLayerCulling = PerLayerCullingConfig{};
    document.perLayerCulling->layerCullDistances[8] = 120.0f;
    document.perLayerCulling->DefaultCullDistance = 90.0f;
    // Deliberately not layer 8, which has a distance of its own, so that the flags and the
    // distances cannot be mixed up unnoticed.
    document.perLayerCulling->useDefaultCullDistance[3] = true;
    return document;
}

TEST(LevelDocumentReaderTest, WrittenDocumentReadsBackTheSame) {
    const LevelDocument written = SmallDocument();
    LevelDocument read;
    std::vector<std::string> errors;
    // The document goes through real text and not just through Json objects, so the number
    // formatting of the writer is part of the check.
    ASSERT_TRUE(LevelDocumentReader::Read(Json::parse(LevelDocumentWriter::ToText(written)), "Small.json", read, errors))
        << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(read.name, "Small");
    EXPECT_EQ(read.league, League::Candy);
    EXPECT_FLOAT_EQ(read.normalizedTrackFinishPoint, 0.75f);
    ASSERT_EQ(read.roadSlices.size(), 4u);
    EXPECT_TRUE(read.roadSlices[2].isCliff);
    EXPECT_FLOAT_EQ(read.roadSlices[3].position.z, 6.0f);
    // Compared with a tolerance, since the profile points are computed values and may lose digits
    // in the text.
    EXPECT_NEAR(read.profiles[0].points[0].y, written.profiles[0].points[0].y, 1e-3f);
    ASSERT_EQ(read.raceTrackAreaModifiers.size(), 2u);
    EXPECT_FLOAT_EQ(read.raceTrackAreaModifiers[1].lateralOffset, -1.5f);
    EXPECT_EQ(read.obstacles[0].kind, "Cone");
    EXPECT_FLOAT_EQ(read.obstacles[0].yaw, 15.0f);
    EXPECT_EQ(read.pathMarkers[0].points[0].position, (Engine::Vector3{1, 2, 3}));
    // The angle is worked out again from a rotation that went through the text, so it gets a wider
    // tolerance than plain numbers.
    EXPECT_NEAR(read.scenery[0].rotation.eulerAngles().y, 90.0f, 0.05f);
    EXPECT_EQ(read.walls[0].side, -1);
    EXPECT_FLOAT_EQ(read.finishCamera.entries[0].fieldOfView, 55.0f);
    ASSERT_TRUE(read.perLayerCulling);
    EXPECT_FLOAT_EQ(read.perLayerCulling->layerCullDistances[8], 120.0f);
    EXPECT_FLOAT_EQ(read.perLayerCulling->DefaultCullDistance, 90.0f);
    EXPECT_FLOAT_EQ(read.perLayerCulling->DistanceMultiplier, 1.0f);
    EXPECT_TRUE(read.perLayerCulling->useDefaultCullDistance[3]);
    EXPECT_FALSE(read.perLayerCulling->useDefaultCullDistance[8]);
}

TEST(LevelDocumentReaderTest, BadDocumentsAreRefusedNamingFileAndField) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas capture nothing and work on the
        // Json they are given.
        void (*damage)(Json&);
        const char* expected;
    };
    // Each entry breaks one rule. Erasing point 6 leaves six of seven; profile 4 does not exist as
    // the document has just profile 0; layer 40 lies beyond the 32 layers. A road is refused with
    // 0 profiles and 0 slices, but also with 1 and 1, since two slices are the minimum.
    const Case cases[] = {
        {"missing field", [](Json& j) { j["roadSlices"][1].erase("p"); }, "Bad.json: roadSlices[1].p: missing"},
        {"missing top field", [](Json& j) { j.erase("normalizedTrackStartPoint"); },
         "Bad.json: normalizedTrackStartPoint: missing"},
        {"wrong type", [](Json& j) { j["roadSlices"][0]["d"] = "zero"; }, "Bad.json: roadSlices[0].d: expected number"},
        {"short vector", [](Json& j) { j["roadSlices"][2]["f"] = Json::array({0, 1}); },
         "Bad.json: roadSlices[2].f: expected list of 3 numbers"},
        {"too few points", [](Json& j) { j["profiles"][0]["points"].erase(6); },
         "Bad.json: profiles[0].points: expected 7 points, got 6"},
        {"unknown profile", [](Json& j) { j["roadSlices"][3]["s"] = 4; }, "Bad.json: roadSlices[3].s: no profile 4"},
        {"no road", [](Json& j) { j["profiles"] = Json::array(); j["roadSlices"] = Json::array(); },
         "Bad.json: roadSlices: a road needs at least one profile and two slices, got 0 and 0"},
        {"one slice", [](Json& j) { j["roadSlices"] = Json::array({j["roadSlices"][0]}); },
         "Bad.json: roadSlices: a road needs at least one profile and two slices, got 1 and 1"},
        {"unknown modifier", [](Json& j) { j["raceTrackAreaModifiers"][0]["type"] = "Teleport"; },
         "Bad.json: raceTrackAreaModifiers[0].type: unknown modifier 'Teleport'"},
        {"offset without value", [](Json& j) { j["raceTrackAreaModifiers"][1].erase("lateralOffset"); },
         "Bad.json: raceTrackAreaModifiers[1].lateralOffset: missing"},
        {"culling list", [](Json& j) { j["perLayerCulling"]["layerCullDistances"] = Json::array({1, 2}); },
         "Bad.json: perLayerCulling.layerCullDistances: expected list of 32 numbers"},
        {"default-distance layers", [](Json& j) { j["perLayerCulling"]["useDefaultCullDistance"] = Json::array({40}); },
         "Bad.json: perLayerCulling.useDefaultCullDistance: expected layer numbers"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that one case's damage cannot cause the next one's error.
        Json json = Json::parse(LevelDocumentWriter::ToText(SmallDocument()));
        c.damage(json);
        LevelDocument out;
        // A marker: if the reader filled the output before it had checked the whole document, this
        // name would be overwritten.
        out.name = "untouched";
        std::vector<std::string> errors;
        EXPECT_FALSE(LevelDocumentReader::Read(json, "Bad.json", out, errors)) << c.name;
        ASSERT_FALSE(errors.empty()) << c.name;
        // Just the first error is compared, so a damaged document may report further ones behind
        // it.
        EXPECT_EQ(errors.front(), c.expected) << c.name;
        EXPECT_EQ(out.name, "untouched") << c.name;
    }
}

TEST(LevelDocumentReaderTest, RoundedFramesAreMadeExactAgain) {
    LevelDocument document = SmallDocument();
    // Values as rounding could leave them: forward has a length of about 0.9999, up about 1.0001,
    // and their dot product is 0.9999 * 0.0002, about 0.0002 and not 0. All three are far outside
    // the 1e-6 allowed below, so MakeRoadSlices has to normalise the vectors and make them
    // perpendicular; copying them would fail.
    document.roadSlices[1].forward = {0.0001f, 0.0f, 0.9999f};
    document.roadSlices[1].up = {0.0f, 1.0001f, 0.0002f};
    const std::vector<Tarvo::Velorun::RoadSlice> slices = document.MakeRoadSlices();
    EXPECT_NEAR(slices[1].forward.magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(slices[1].Normal().magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(Engine::Vector3::Dot(slices[1].forward, slices[1].Normal()), 0.0f, 1e-6f);
    // The right vector is not stored in the document's slice, so it has to fit the repaired
    // forward as well.
    EXPECT_NEAR(Engine::Vector3::Dot(slices[1].forward, slices[1].right), 0.0f, 1e-6f);
}

} // namespace
