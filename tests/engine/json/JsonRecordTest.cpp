/*
 * Checks how records are written to JSON and read back through their DescribeFields method. One
 * method serves both directions: the writer and the reader each pass a callable that receives key
 * and member pairs. Two levels of failure are kept apart. A document that cannot be parsed or is
 * not an object makes the read return false and leaves the record alone, whereas a bad field adds
 * an error with its path, keeps its old value and lets the rest be read. The last part plugs in a
 * new value type through JsonTraits.
 */
#include "engine/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::Json;
using Engine::JsonReadErrors;
using Engine::JsonRecord;

enum class Tier { Basic = 0, Sport = 1, Super = 2 };
// The one-byte underlying type gives the integer tests a narrow range of 0 to 255 to probe.
enum class Small : std::uint8_t { Zero = 0, Big = 200 };

struct CarData {
    int carId = 0;
    Tier tier = Tier::Basic;
    // The default is not empty, so a test can tell an absent key, which leaves {1}, from an empty
    // list that was read.
    std::vector<int> receivedIDs{1};
    std::optional<std::string> nickname;

    // The order of these calls is the order of keys in the written text. A member left out here
    // would be neither saved nor loaded.
    template <class F>
    void DescribeFields(F& f) {
        f("carId", carId);
        f("tier", tier);
        f("receivedIDs", receivedIDs);
        f("nickname", nickname);
    }
    bool operator==(const CarData&) const = default;
};

struct SaveState {
    std::string playerName = "Driver";
    bool soundOn = true;
    std::int64_t coins = 0;
    float volume = 0.5f;
    double distance = 0.0;
    std::vector<CarData> carDatas;
    CarData current;
    std::optional<int> lastLevel;
    // Holds free-form JSON that is carried through as it is, with its own key order.
    Json extra;

    template <class F>
    void DescribeFields(F& f) {
        f("playerName", playerName);
        f("soundOn", soundOn);
        f("coins", coins);
        f("volume", volume);
        f("distance", distance);
        f("carDatas", carDatas);
        f("current", current);
        f("lastLevel", lastLevel);
        f("extra", extra);
    }
    bool operator==(const SaveState&) const = default;
};

// Differs from the defaults in its top-level fields, so a value that was not read back shows up in
// a comparison. The coins exceed 32 bits, and the fractions are exact in binary, which keeps their
// text predictable. The second car has an empty list and no nickname.
SaveState FilledState() {
    SaveState state;
    state.playerName = "Mia";
    state.soundOn = false;
    state.coins = 5000000000;
    state.volume = 0.25f;
    state.distance = 1234.5;
    state.carDatas = {{3, Tier::Sport, {1, 2}, "red"}, {4, Tier::Super, {}, std::nullopt}};
    state.current.carId = 3;
    state.lastLevel = 12;
    state.extra = Json::parse(R"({"z":1,"a":[true,null]})");
    return state;
}

TEST(JsonRecord, RoundTripWritesFieldsInDeclaredOrder) {
    const SaveState state = FilledState();
    const std::string text = JsonRecord::ToText(state);
    // The empty nickname leaves no key behind, while the empty list is written as []. The extra
    // object keeps z before a, so keys are not sorted.
    EXPECT_EQ(text, R"({"playerName":"Mia","soundOn":false,"coins":5000000000,"volume":0.25,"distance":1234.5,)"
                    R"("carDatas":[{"carId":3,"tier":1,"receivedIDs":[1,2],"nickname":"red"},)"
                    R"({"carId":4,"tier":2,"receivedIDs":[]}],)"
                    R"("current":{"carId":3,"tier":0,"receivedIDs":[1]},"lastLevel":12,"extra":{"z":1,"a":[true,null]}})");

    SaveState read;
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromText(text, read, errors));
    EXPECT_TRUE(errors.empty()) << errors.Join();
    EXPECT_EQ(read, state);
}

TEST(JsonRecord, ToJsonMatchesToText) {
    const SaveState state = FilledState();
    EXPECT_EQ(JsonRecord::ToJson(state).dump(), JsonRecord::ToText(state));
}

TEST(JsonRecord, AbsentKeysKeepDefaults) {
    SaveState read;
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromText(R"({"coins": 7, "current": {"carId": 2}})", read, errors));
    EXPECT_TRUE(errors.empty()) << errors.Join();
    SaveState expected;
    expected.coins = 7;
    expected.current.carId = 2;
    EXPECT_EQ(read, expected);
    // A nested object is merged into the existing member: carId changes, but the list that the
    // text does not mention keeps its default.
    EXPECT_EQ(read.current.receivedIDs, std::vector<int>{1});
}

TEST(JsonRecord, UnknownKeysAreIgnored) {
    SaveState read;
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromText(
        R"({"removedField": [1, 2], "coins": 9, "current": {"carId": 5, "legacy": {"x": 1}}, "zzz": null})", read,
        errors));
    EXPECT_TRUE(errors.empty()) << errors.Join();
    SaveState expected;
    expected.coins = 9;
    expected.current.carId = 5;
    EXPECT_EQ(read, expected);
}

// Pairs one bad field, written as a key and value without braces, with the exact error it must
// produce.
struct WrongTypeCase {
    const char* fragment;
    const char* error;
};

class JsonRecordWrongType : public ::testing::TestWithParam<WrongTypeCase> {};

TEST_P(JsonRecordWrongType, FieldKeepsDefaultAndTheRestIsRead) {
    const WrongTypeCase& c = GetParam();
    SaveState read;
    JsonReadErrors errors;
    // A valid distance follows the bad field, so the comparison below also proves that reading
    // went on after the error.
    ASSERT_TRUE(JsonRecord::FromText(std::string("{") + c.fragment + R"(, "distance": 2.5})", read, errors));
    ASSERT_EQ(errors.size(), 1u) << errors.Join();
    EXPECT_EQ(errors.lines[0], c.error);
    SaveState expected;
    expected.distance = 2.5;
    EXPECT_EQ(read, expected);
}

// Null is an error for a plain bool, unlike for an optional. 1e300 is a valid double but too large
// for a float. Errors in nested objects carry a dotted path such as current.tier, and an optional
// reports the type it wraps.
INSTANTIATE_TEST_SUITE_P(
    JsonRecord, JsonRecordWrongType,
    ::testing::Values(WrongTypeCase{R"("playerName": 5)", "playerName: expected string, got number"},
                      WrongTypeCase{R"("soundOn": "yes")", "soundOn: expected bool, got string"},
                      WrongTypeCase{R"("soundOn": null)", "soundOn: expected bool, got null"},
                      WrongTypeCase{R"("coins": 1.5)", "coins: expected int64, got number"},
                      WrongTypeCase{R"("coins": false)", "coins: expected int64, got boolean"},
                      WrongTypeCase{R"("volume": "loud")", "volume: expected float, got string"},
                      WrongTypeCase{R"("volume": 1e300)", "volume: expected float, got number"},
                      WrongTypeCase{R"("carDatas": {})", "carDatas: expected list, got object"},
                      WrongTypeCase{R"("current": [])", "current: expected object, got array"},
                      WrongTypeCase{R"("current": {"tier": "Sport"})", "current.tier: expected enum, got string"},
                      WrongTypeCase{R"("current": {"receivedIDs": 3})", "current.receivedIDs: expected list, got number"},
                      WrongTypeCase{R"("current": {"nickname": 3})", "current.nickname: expected string, got number"},
                      WrongTypeCase{R"("lastLevel": "three")", "lastLevel: expected int, got string"}));

TEST(JsonRecord, ListKeepsGoodElementsAndSkipsBadOnes) {
    SaveState read;
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromText(
        R"({"carDatas": [{"carId": 1, "receivedIDs": [4, "x", 6, null, 7.0]}, 5, {"carId": 3}]})", read, errors));
    // Bad elements are dropped and the good ones close up, so the car with id 3 moves from index 2
    // in the text to index 1 in the vector. Error paths still use the index in the text, as in
    // carDatas[1] for the number 5.
    ASSERT_EQ(read.carDatas.size(), 2u);
    EXPECT_EQ(read.carDatas[0].carId, 1);
    EXPECT_EQ(read.carDatas[0].receivedIDs, (std::vector<int>{4, 6, 7}));
    EXPECT_EQ(read.carDatas[1].carId, 3);
    // List elements start from a default-constructed record, so a key missing from one gives the
    // member's default.
    EXPECT_EQ(read.carDatas[1].receivedIDs, std::vector<int>{1});
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"carDatas[0].receivedIDs[1]: expected int, got string",
                                                      "carDatas[0].receivedIDs[3]: expected int, got null",
                                                      "carDatas[1]: expected object, got number"}));
}

struct Numbers {
    // The default of -1 marks an untouched field and differs from the accepted values that the
    // cases expect.
    int small = -1;
    std::int64_t big = -1;
    Small tiny = Small::Zero;
    template <class F>
    void DescribeFields(F& f) {
        f("small", small);
        f("big", big);
        f("tiny", tiny);
    }
};

// Gives a field name, its value as raw JSON text, and whether it is accepted. The expected number
// counts only if it is; rejected cases put 0 there.
struct IntCase {
    const char* field;
    const char* value;
    bool accepted;
    std::int64_t expected;
};

class JsonRecordIntegers : public ::testing::TestWithParam<IntCase> {};

TEST_P(JsonRecordIntegers, AcceptOnlyIntegralValuesInRange) {
    const IntCase& c = GetParam();
    Numbers read;
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromText(std::string("{\"") + c.field + "\": " + c.value + "}", read, errors));
    const std::string field = c.field;
    // The three field types are widened to one 64-bit value so that a single comparison serves
    // them all.
    const std::int64_t got = field == "small" ? read.small : field == "big" ? read.big : static_cast<int>(read.tiny);
    const std::int64_t untouched = field == "tiny" ? 0 : -1;
    EXPECT_EQ(errors.empty(), c.accepted) << errors.Join();
    EXPECT_EQ(got, c.accepted ? c.expected : untouched);
}

// A number with a fraction part of zero counts as an integer, so 3.0 is read as 3 and 3.5 is
// refused. The limits of each type are tried along with the first value beyond them.
// 18446744073709551615 would wrap to -1, the same as the untouched default, so there the error
// check is what tells the two apart. For the enum the limit is its underlying type, not its
// enumerators: 2 is accepted although Small does not name it.
INSTANTIATE_TEST_SUITE_P(
    JsonRecord, JsonRecordIntegers,
    ::testing::Values(IntCase{"small", "2147483647", true, 2147483647}, IntCase{"small", "-2147483648", true, -2147483648LL},
                      IntCase{"small", "2147483648", false, 0}, IntCase{"small", "-2147483649", false, 0},
                      IntCase{"small", "3.0", true, 3}, IntCase{"small", "-0.0", true, 0},
                      IntCase{"small", "3.5", false, 0}, IntCase{"small", "1e10", false, 0},
                      IntCase{"small", "18446744073709551615", false, 0}, IntCase{"small", "true", false, 0},
                      IntCase{"big", "9223372036854775807", true, INT64_MAX},
                      IntCase{"big", "-9223372036854775808", true, INT64_MIN},
                      IntCase{"big", "9223372036854775808", false, 0}, IntCase{"big", "1e19", false, 0},
                      IntCase{"big", "4e15", true, 4000000000000000LL}, IntCase{"big", "9.5", false, 0},
                      IntCase{"tiny", "200", true, 200}, IntCase{"tiny", "256", false, 0},
                      IntCase{"tiny", "-1", false, 0}, IntCase{"tiny", "2.0", true, 2}));

TEST(JsonRecord, EnumsAreStoredAsIntegers) {
    CarData car;
    car.tier = Tier::Super;
    EXPECT_EQ(JsonRecord::ToJson(car)["tier"], Json(2));

    CarData read;
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromText(R"({"tier": 1})", read, errors));
    EXPECT_TRUE(errors.empty()) << errors.Join();
    EXPECT_EQ(read.tier, Tier::Sport);
}

TEST(JsonRecord, EmptyOptionalIsNotWrittenAndAbsentOrNullReadsEmpty) {
    CarData car;
    EXPECT_FALSE(JsonRecord::ToJson(car).contains("nickname"));
    car.nickname = "blue";
    EXPECT_EQ(JsonRecord::ToJson(car)["nickname"], Json("blue"));

    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    // A record that already holds a nickname shows the three outcomes: an absent key keeps
    // \"old\", null clears it, and a string replaces it.
    for (const Case& c : {Case{R"({})", "old"}, Case{R"({"nickname": null})", std::nullopt},
                          Case{R"({"nickname": "new"})", "new"}}) {
        CarData read;
        read.nickname = "old";
        JsonReadErrors errors;
        ASSERT_TRUE(JsonRecord::FromText(c.text, read, errors));
        EXPECT_TRUE(errors.empty()) << errors.Join();
        EXPECT_EQ(read.nickname, c.expected) << c.text;
    }

    CarData fresh;
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromText(R"({"carId": 1})", fresh, errors));
    EXPECT_EQ(fresh.nickname, std::nullopt);
}

struct Slots {
    std::vector<std::optional<int>> slots;
    template <class F>
    void DescribeFields(F& f) {
        f("slots", slots);
    }
};

// In a list an empty element cannot be left out as an object key can, since the later elements
// would shift. It is written as null, and null reads back as an empty element in the same place.
TEST(JsonRecord, EmptyOptionalInsideAListIsNull) {
    Slots slots{{1, std::nullopt, 3}};
    const std::string text = JsonRecord::ToText(slots);
    EXPECT_EQ(text, R"({"slots":[1,null,3]})");
    Slots read;
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromText(text, read, errors));
    EXPECT_EQ(read.slots, slots.slots);
}

// Pairs a text with a fragment that its error must contain, since the parser's full message is not
// compared.
class JsonRecordMalformed : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(JsonRecordMalformed, LeavesTheRecordUntouched) {
    const auto& [text, reason] = GetParam();
    // Starts from a filled record, so both a partial read and a reset to defaults would be
    // noticed.
    SaveState read = FilledState();
    JsonReadErrors errors;
    EXPECT_FALSE(JsonRecord::FromText(text, read, errors));
    EXPECT_EQ(read, FilledState());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.lines[0].find(reason), std::string::npos) << errors.lines[0];
}

// Broken syntax, text after the document, and valid JSON whose top level is not an object are all
// refused. An overflow in a later field also refuses the document, so the fields before it are not
// applied.
INSTANTIATE_TEST_SUITE_P(JsonRecord, JsonRecordMalformed,
                         ::testing::Values(std::make_pair(R"({"coins": )", "json.exception.parse_error"),
                                           std::make_pair(R"({"coins": 1} trailing)", "json.exception.parse_error"),
                                           std::make_pair("", "json.exception.parse_error"),
                                           std::make_pair("[1, 2]", "got array"), std::make_pair("42", "got number"),
                                           // Beyond double range: the parser throws out_of_range, not parse_error.
                                           std::make_pair(R"({"coins": 1e400})", "number overflow"),
                                           std::make_pair("-1e400{", "number overflow"),
                                           std::make_pair(R"({"carDatas": [{"carId": -1e400}]})", "number overflow"),
                                           std::make_pair(R"({"extra": {"deep": [1, 2, 1e999]}})", "number overflow")));

// A number the parser cannot hold names the field it was in, as far as the text got.
TEST(JsonRecord, NumberOverflowNamesItsField) {
    // The path follows the parser's position. In the second case 0 and {\"d\": 2} fill indexes 0
    // and 1, so the bad number is at b.c[2], and the finished key d is gone from the path. In the
    // fourth, next has replaced done. A number outside an object has no path.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"Junk": 1e400})", "not valid JSON at Junk: "},
        {R"({"a": 1, "b": {"c": [0, {"d": 2}, -1e400]}})", "not valid JSON at b.c[2]: "},
        {R"({"list": [[1], [2, 1e400]]})", "not valid JSON at list[1][1]: "},
        {R"({"done": {"x": 1}, "next": 1e400})", "not valid JSON at next: "},
        {"-1e400{", "not valid JSON: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Json document = Json::object();
        JsonReadErrors errors;
        EXPECT_FALSE(JsonRecord::ParseObject(c.text, document, errors));
        EXPECT_EQ(document, Json::object());
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; the parser's own message follows the prefix.
        EXPECT_EQ(errors.lines[0].rfind(c.field, 0), 0u) << errors.lines[0];
    }
}

// Writing and copying a Json value recurse per level, so a document nested past reason is refused
// before it can overflow the stack later.
TEST(JsonRecord, DeeplyNestedTextIsRefused) {
    // Builds an object whose one field holds the given number of arrays inside each other.
    const auto nested = [](int depth) {
        return R"({"extra": )" + std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']') +
               "}";
    };
    SaveState read;
    JsonReadErrors errors;
    EXPECT_TRUE(JsonRecord::FromText(nested(200), read, errors)) << errors.Join();
    EXPECT_FALSE(JsonRecord::FromText(nested(100000), read, errors));
    // The accepted document added nothing to the same error list, so the single entry comes from
    // the refused one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.lines[0].find("nested deeper than"), std::string::npos) << errors.lines[0];
}

// Text cannot hold inf or NaN, but a document built in memory can; number fields refuse them.
TEST(JsonRecord, NonFiniteNumbersInMemoryAreFieldErrors) {
    for (const double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        SaveState read = FilledState();
        JsonReadErrors errors;
        // Field errors do not make the read fail, so it returns true with three of them. They come
        // in the order of DescribeFields, coins first, although the document lists volume first:
        // the reader walks the record's fields and looks up each key.
        EXPECT_TRUE(JsonRecord::FromJson(Json{{"volume", bad}, {"distance", bad}, {"coins", bad}}, read, errors));
        EXPECT_EQ(read, FilledState());
        EXPECT_EQ(errors.Join(), "coins: expected int64, got number\nvolume: expected float, got number\ndistance: expected double, got number");
    }
}

TEST(JsonRecord, FromJsonRejectsANonObjectDocument) {
    CarData read;
    read.carId = 8;
    JsonReadErrors errors;
    EXPECT_FALSE(JsonRecord::FromJson(Json::array({1}), read, errors));
    EXPECT_EQ(read.carId, 8);
    EXPECT_EQ(errors.Join(), "expected an object at the top level, got array");
}

TEST(JsonRecord, InvalidUtf8IsReplacedOnWrite) {
    CarData car;
    // The byte 0xFF never occurs in valid UTF-8 and is written as U+FFFD, the bytes EF BF BD. The
    // literal is split because b is a hex digit and would otherwise become part of the escape.
    car.nickname = std::string("a\xff" "b");
    EXPECT_EQ(JsonRecord::ToText(car), "{\"carId\":0,\"tier\":0,\"receivedIDs\":[1],\"nickname\":\"a\xEF\xBF\xBD" "b\"}");
}

} // namespace

// A value type added from outside the json folder, the way engine math types plug in.
namespace {
// The unnamed namespace closes after this type because a specialisation of an Engine template has
// to be declared in a scope that encloses Engine.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
} // namespace

// Must be declared before the first use that would instantiate the traits for Rgb, here through
// Paint's fields.
template <>
struct Engine::JsonTraits<Rgb> {
    static void Write(Json& out, const Rgb& c) { out = Json::array({c.r, c.g, c.b}); }
    static bool Read(const Json& in, Rgb& c, std::string& expectedKind) {
        // Set before the checks, so that each failing return leaves the name for the \"expected
        // colour\" message.
        expectedKind = "colour";
        // The size is checked before indexing, because reading past the end of a const JSON array
        // is undefined.
        if (!in.is_array() || in.size() != 3) return false;
        for (const Json& channel : in) {
            if (!channel.is_number_integer()) return false;
        }
        // Assigned after all three channels have passed, so a failed read leaves the old colour
        // whole.
        c = {in[0].get<int>(), in[1].get<int>(), in[2].get<int>()};
        return true;
    }
};

namespace {

struct Paint {
    Rgb body{255, 0, 0};
    std::vector<Rgb> stripes;
    template <class F>
    void DescribeFields(F& f) {
        f("body", body);
        f("stripes", stripes);
    }
};

TEST(JsonRecord, TraitsSpecialisationAddsAFieldType) {
    const Paint paint{{1, 2, 3}, {{4, 5, 6}}};
    EXPECT_EQ(JsonRecord::ToText(paint), R"({"body":[1,2,3],"stripes":[[4,5,6]]})");

    Paint read;
    JsonReadErrors errors;
    ASSERT_TRUE(JsonRecord::FromText(R"({"body": [1, 2], "stripes": [[7, 8, 9], "white"]})", read, errors));
    // The two-channel array is refused as a whole and body keeps its default red. In stripes the
    // bad element is skipped, as in lists of built-in types.
    EXPECT_EQ(read.body, (Rgb{255, 0, 0}));
    EXPECT_EQ(read.stripes, (std::vector<Rgb>{{7, 8, 9}}));
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"body: expected colour, got array",
                                                      "stripes[1]: expected colour, got string"}));
}

} // namespace
