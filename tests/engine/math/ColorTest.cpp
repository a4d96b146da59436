/*
 * Checks the reading of hex colour text and the arithmetic on float RGBA colours. Parsing reports
 * success by its return value and writes the colour to an out parameter, so the tests look at
 * both.
 */
#include "engine/math/Color.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Color;

TEST(Color, FromHexReadsOpaqueAndTranslucentColours) {
    struct Case { std::string text; Color expected; };
    // Six digits give alpha 1, while a fourth pair sets it: 80 is 128 / 255. Upper and lower case
    // may be mixed.
    const Case cases[] = {
        {"#FF0000", Color::red()},
        {"#000000", Color::black()},
        {"#ffffff", Color::white()},
        {"#00FF0080", Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f)},
        {"#336699", Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f)},
        {"#aBcDeF00", Color(0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        Color color;
        ASSERT_TRUE(Color::FromHex(c.text, color)) << c.text;
        EXPECT_EQ(color, c.expected) << c.text;
    }
}

TEST(Color, FromHexRefusesMalformedText) {
    const std::string malformed[] = {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FF0", "#FF 000",
                                     "FF0000FF", "#-F0000"};
    for (const std::string& text : malformed) {
        // Starts from a known colour, so the second check shows that a refused text leaves the
        // output untouched.
        Color color = Color::cyan();
        EXPECT_FALSE(Color::FromHex(text, color)) << text;
        EXPECT_EQ(color, Color::cyan()) << text;
    }
}

TEST(Color, ArithmeticIsComponentWise) {
    const Color a(0.25f, 0.5f, 0.75f, 1.0f);
    const Color b(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(a * b, Color(0.125f, 0.25f, 0.375f, 0.5f));
    // Results aren't clamped to 0..1: blue here is 0.75 + 0.5 = 1.25, and the subtraction below
    // takes red to -0.25.
    EXPECT_EQ(a + b, Color(0.75f, 1.0f, 1.25f, 1.5f));
    EXPECT_EQ(a - b, Color(-0.25f, 0.0f, 0.25f, 0.5f));
    EXPECT_EQ(a * 2.0f, Color(0.5f, 1.0f, 1.5f, 2.0f));
    EXPECT_NE(a, b);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::gray(), 2.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color(1.0f, 0.0f, 0.0f).a, 1.0f);
}

} // namespace
