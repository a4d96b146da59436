/*
 * Checks the parser that turns tagged text into a list of characters, each with its own style,
 * colour, size and byte offset in the source. Recognised tags vanish from the output and change
 * the characters after them until closed; anything malformed is kept as ordinary text. The tests
 * compare the visible text first and then the attributes, since these are matched by index.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::ParseRichText;
using Engine::StyledChar;

constexpr uint8_t B = Engine::kGlyphBold;
constexpr uint8_t I = Engine::kGlyphItalic;

// Narrows each code to one byte, so it suits ASCII results; the CJK case below compares codes
// directly.
std::string Visible(const std::vector<StyledChar>& chars) {
    std::string text;
    for (const StyledChar& c : chars) text += static_cast<char>(c.code);
    return text;
}

TEST(RichText, AppliesKnownTagsNestedAndPrintsMalformedOnesAsText) {
    struct Case {
        const char* text;
        std::string visible;
        std::vector<uint8_t> styles;
    };
    // Bold nests by depth: in <b><b>x</b>y</b>z the y is still bold after the first close. Tags
    // may also close out of order, so </b> inside an open <i> ends bold and leaves italic. An
    // unclosed tag lasts to the end, and a close with nothing open is printed.
    const Case cases[] = {
        {"a<b>b</b>c", "abc", {0, B, 0}},
        {"<b>x<i>y</i>z</b>", "xyz", {B, B | I, B}},
        {"<b><i>x</b>y</i>", "xy", {B | I, I}},
        {"<b><b>x</b>y</b>z", "xyz", {B, B, 0}},
        {"<b>open", "open", {B, B, B, B}},
        {"<x>", "<x>", {0, 0, 0}},
        {"<b", "<b", {0, 0}},
        {"</b>", "</b>", {0, 0, 0, 0}},
        {"<B>", "<B>", {0, 0, 0}},
        {"<<b>x", "<x", {0, B}},
        {"a < b >", "a < b >", {0, 0, 0, 0, 0, 0, 0}},
        {"<color=Red>", "<color=Red>", std::vector<uint8_t>(11, 0)},
        {"<color=pink>", "<color=pink>", std::vector<uint8_t>(12, 0)},
        {"<color=#FF00>", "<color=#FF00>", std::vector<uint8_t>(13, 0)},
        {"<size=-3>", "<size=-3>", std::vector<uint8_t>(9, 0)},
        {"<size=big>", "<size=big>", std::vector<uint8_t>(10, 0)},
        {"<size=>", "<size=>", std::vector<uint8_t>(7, 0)},
        {"</color>x", "</color>x", std::vector<uint8_t>(9, 0)},
        {"<i >", "<i >", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<StyledChar> chars = ParseRichText(c.text, true, Color::white(), 0);
        EXPECT_EQ(Visible(chars), c.visible) << c.text;
        // Has to be an ASSERT, because the loop indexes c.styles by the parsed length.
        ASSERT_EQ(chars.size(), c.styles.size()) << c.text;
        for (size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(chars[i].style, c.styles[i]) << c.text << " #" << i;
    }
}

TEST(RichText, ColoursAndSizesStackAndRestore) {
    const std::vector<StyledChar> chars =
        ParseRichText("<color=#FF0000>r<color=#00FF0080>g<size=20>s</size></color>r</color>w", true, Color::white(), 0);
    ASSERT_EQ(Visible(chars), "rgsrw");
    // The fourth hex pair is alpha: 80 is 128, giving 128 / 255. Six digits mean opaque.
    const Color translucentGreen(0.0f, 1.0f, 0.0f, 128.0f / 255.0f);
    const Color colors[] = {Color::red(), translucentGreen, translucentGreen, Color::red(), Color::white()};
    // Size 0 marks text outside any size tag. Closing the size and the inner colour brings back
    // red, not the base white, so each close restores the enclosing value.
    const float sizes[] = {0.0f, 0.0f, 20.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].color, colors[i]) << i;
        EXPECT_EQ(chars[i].size, sizes[i]) << i;
    }
}

TEST(RichText, NamedColoursColourTheirTextAndCloseLikeHexOnes) {
    struct Case {
        const char* text;
        Color color;
    };
    const Case cases[] = {
        {"<color=yellow>x</color>", Color(1.0f, 1.0f, 0.0f, 1.0f)},
        {"<color=red>x</color>", Color::red()},
        {"<color=white>x</color>", Color::white()},
        {"<color=black>x</color>", Color::black()},
        {"<color=orange>x</color>", Color(1.0f, 165.0f / 255.0f, 0.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        // The grey base differs from the named colours tested, so the trailing w shows that the
        // close restored it.
        const std::vector<StyledChar> chars = ParseRichText(std::string(c.text) + "w", true, Color(0.5f, 0.5f, 0.5f, 1.0f), 0);
        ASSERT_EQ(Visible(chars), "xw") << c.text;
        EXPECT_EQ(chars[0].color, c.color) << c.text;
        EXPECT_EQ(chars[1].color, Color(0.5f, 0.5f, 0.5f, 1.0f)) << c.text;
    }
}

TEST(RichText, PlainModeKeepsTagsAndBaseStyleAndOffsetsPointIntoTheSource) {
    const std::vector<StyledChar> plain = ParseRichText("<b>x</b>", false, Color::black(), I);
    EXPECT_EQ(Visible(plain), "<b>x</b>");
    for (const StyledChar& c : plain) {
        EXPECT_EQ(c.style, I);
        EXPECT_EQ(c.color, Color::black());
    }
    const std::vector<StyledChar> cjk = ParseRichText("中<b>文</b>!", true, Color::white(), 0);
    ASSERT_EQ(cjk.size(), 3u);
    EXPECT_EQ(cjk[1].code, U'文');
    // Offsets count UTF-8 bytes and include the tags: 3 for the first ideograph and 3 for <b> give
    // 6. The second ideograph adds 3 and </b> adds 4, which puts the exclamation mark at 13.
    EXPECT_EQ(cjk[1].byteOffset, 6);
    EXPECT_EQ(cjk[2].byteOffset, 13);
}

} // namespace
