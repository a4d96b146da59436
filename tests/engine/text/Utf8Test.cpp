/*
 * Checks the decoder against a table of byte strings, each with the code points and starting byte
 * offsets it must yield.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::DecodeUtf8;
using Engine::DecodedChar;
constexpr char32_t kBad = Engine::kReplacementCharacter;

// A truncated sequence is replaced once, and decoding resumes at the byte that broke it: E4 C3 A9
// gives a replacement at 0 and é at 1. A complete but forbidden sequence is replaced as a whole,
// so E0 80 AF uses up three bytes.
TEST(Utf8, DecodesValidSequencesAndReplacesEachBrokenOneOnce) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> codes;
        std::vector<int> offsets;
    };
    // Some literals are split because a hex escape takes every hex digit that follows: "\xFFb"
    // would be read as one escape.
    const Case cases[] = {
        {"ascii", "Go!", {U'G', U'o', U'!'}, {0, 1, 2}},
        {"two bytes", "\xC3\xA9x", {0xE9, U'x'}, {0, 2}},
        {"three bytes", "\xE4\xB8\xAD\xE6\x96\x87", {0x4E2D, 0x6587}, {0, 3}},
        {"four bytes", "a\xF0\x9F\x98\x80", {U'a', 0x1F600}, {0, 1}},
        {"invalid lead byte", "a\xFF" "b", {U'a', kBad, U'b'}, {0, 1, 2}},
        {"lone continuation", "\x80z", {kBad, U'z'}, {0, 1}},
        {"truncated at the end", "x\xE4\xB8", {U'x', kBad}, {0, 1}},
        {"truncated before ascii", "\xE4\xB8" "A", {kBad, U'A'}, {0, 2}},
        {"truncated before a new lead", "\xE4\xC3\xA9", {kBad, 0xE9}, {0, 1}},
        {"C0 lead never valid", "\xC0\xAF", {kBad, kBad}, {0, 1}},
        {"overlong three bytes", "\xE0\x80\xAF!", {kBad, U'!'}, {0, 3}},
        {"overlong four bytes", "\xF0\x80\x80\xAF", {kBad}, {0}},
        {"surrogate", "\xED\xA0\x80" "q", {kBad, U'q'}, {0, 3}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad}, {0}},
        {"largest valid", "\xF4\x8F\xBF\xBF", {0x10FFFF}, {0}},
        {"empty", "", {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<DecodedChar> decoded = DecodeUtf8(c.bytes);
        // Stops the test on a wrong count, so the loop below cannot index past either table.
        ASSERT_EQ(decoded.size(), c.codes.size()) << c.name;
        for (size_t i = 0; i < decoded.size(); ++i) {
            EXPECT_EQ(decoded[i].code, c.codes[i]) << c.name << " #" << i;
            EXPECT_EQ(decoded[i].byteOffset, c.offsets[i]) << c.name << " #" << i;
        }
    }
}

} // namespace
