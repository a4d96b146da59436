/*
 * Checks that the engine's math types can be fields of a JSON record. One record holds a vector, a
 * quaternion, a colour, a curve and a gradient, and goes to JSON and back in the first test. The
 * second feeds it incomplete or wrongly typed values and expects one error and an unchanged field.
 * A curve or gradient is read as a single value, so one bad key rejects all of it instead of being
 * skipped like a bad list element.
 */
#include "engine/json/MathJsonTraits.h"

#include "engine/json/JsonRecord.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

struct MathRecord {
    // The components differ from each other, so swapped axes would show.
    Vector3 position{1, 2, 3};
    Quaternion rotation;
    Color color{0.5f, 0.25f, 1.0f, 1.0f};
    AnimationCurve curve;
    Gradient gradient;

    template <class F>
    void DescribeFields(F& f) {
        f("position", position);
        f("rotation", rotation);
        f("color", color);
        f("curve", curve);
        f("gradient", gradient);
    }
};

TEST(MathJsonTraitsTest, RoundTrip) {
    MathRecord record;
    record.rotation = Quaternion::Euler(10, 20, 30);
    // Keys are given as time, value, in tangent and out tangent; the second key's 3 and 4 are
    // checked below.
    record.curve = AnimationCurve({{0, 1, 0, 2}, {1, 3, 4, 0}});
    record.gradient = Gradient({{0.0f, Color::white()}, {0.5f, {1.0f, 0.45f, 0.2f, 0.8f}}, {1.0f, {1.0f, 0.45f, 0.2f, 0.0f}}});
    const Json json = JsonRecord::ToJson(record);
    EXPECT_EQ(json["position"]["y"], 2.0f);
    EXPECT_EQ(json["color"]["g"], 0.25f);
    EXPECT_EQ(json["curve"]["keys"][1]["inTangent"], 4.0f);
    // The float 0.45f widened to double is about 0.449999988, so equality with the double 0.45
    // shows that the short decimal is written, not the widened value.
    EXPECT_EQ(json["gradient"]["keys"][1]["color"]["g"], 0.45);
    // The position starts at zero because the default equals the record's own value, and a read
    // that did nothing would then pass.
    MathRecord read{{0, 0, 0}, {}, {}, {}, {}};
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromJson(json, read, errors));
    EXPECT_TRUE(errors.empty()) << errors.Join();
    EXPECT_EQ(read.position, record.position);
    EXPECT_EQ(read.rotation.w, record.rotation.w);
    EXPECT_EQ(read.color.b, 1.0f);
    ASSERT_EQ(read.curve.length(), 2);
    EXPECT_EQ(read.curve.keys()[1].value, 3.0f);
    ASSERT_EQ(read.gradient.keys().size(), 3u);
    EXPECT_EQ(read.gradient.keys()[1].time, 0.5f);
    EXPECT_EQ(read.gradient.keys()[1].color, record.gradient.keys()[1].color);
    EXPECT_EQ(read.gradient.keys()[2].color.a, 0.0f);
}

TEST(MathJsonTraitsTest, MissingOrWrongComponentIsAnErrorAndKeepsTheValue) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {Case{R"({"position": {"x": 1, "y": 2}})", "position: expected Vector3"},
                          Case{R"({"position": [1, 2, 3]})", "position: expected Vector3"},
                          Case{R"({"rotation": {"x": 0, "y": 0, "z": 0, "w": "1"}})", "rotation: expected Quaternion"},
                          Case{R"({"color": {"r": 1, "g": 1, "b": 1}})", "color: expected Color"},
                          Case{R"({"curve": {"keys": [{"time": 0}]}})", "curve: expected AnimationCurve"},
                          Case{R"({"gradient": {"keys": [{"time": 0}]}})", "gradient: expected Gradient"},
                          Case{R"({"gradient": {"keys": [{"color": {"r": 1, "g": 1, "b": 1, "a": 1}}]}})",
                               "gradient: expected Gradient"}}) {
        MathRecord record;
        JsonReadErrors errors;
        JsonRecord::FromText(c.text, record, errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors.lines[0].find(c.expected), std::string::npos) << errors.lines[0];
        EXPECT_EQ(record.position, (Vector3{1, 2, 3}));
        // The colour case supplies g as 1 but lacks alpha. Finding 0.25 here shows that components
        // are not applied one by one before the check fails.
        EXPECT_EQ(record.color.g, 0.25f);
    }
}

} // namespace
