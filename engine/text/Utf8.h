#pragma once

#include <string_view>
#include <vector>

namespace Engine {

// One code point of a UTF-8 string and the byte where it starts.
struct DecodedChar {
    char32_t code = 0;
    int byteOffset = 0;
};

// Text that reaches the screen comes from data files and translators, so bad bytes must not stop it:
// each invalid or truncated sequence, overlong form, surrogate or value past U+10FFFF becomes one
// U+FFFD and decoding goes on at the next byte that can start a sequence.
std::vector<DecodedChar> DecodeUtf8(std::string_view text);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

} // namespace Engine
