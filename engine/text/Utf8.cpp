/*
 * Decodes UTF-8 in one forward pass, pairing each code point with its starting byte. The lead byte
 * sets the expected length, continuation bytes add six bits each, and the finished value is then
 * range-checked. Each turn of the loop consumes at least one byte, so broken input cannot stall
 * it.
 */
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence a lead byte announces, 0 when it cannot lead one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only lead overlong forms, so two-byte sequences need no overlong check
    // later.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

} // namespace

std::vector<DecodedChar> DecodeUtf8(std::string_view text) {
    std::vector<DecodedChar> out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const int size = static_cast<int>(text.size());
    int i = 0;
    while (i < size) {
        const int start = i;
        const unsigned char lead = bytes[i];
        const int length = SequenceLength(lead);
        if (length == 1) {
            out.push_back({lead, start});
            ++i;
            continue;
        }
        if (length == 0) {
            out.push_back({kReplacementCharacter, start});
            ++i;
            continue;
        }
        // The shift leaves just the lead's payload bits: for length 3 the mask is 0x0F, so 0xE2
        // gives 2.
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && start + read < size && IsContinuation(bytes[start + read]); ++read)
            code = (code << 6) | (bytes[start + read] & 0x3F);
        const bool complete = read == length;
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (!complete || overlong || surrogate || code > 0x10FFFF) {
            // The bytes read so far are one broken sequence; whatever stopped it starts the next.
            out.push_back({kReplacementCharacter, start});
            // E2 82 41 skips two bytes and keeps the 'A'; a complete surrogate such as ED A0 80 is
            // skipped whole.
            i = start + (complete ? length : read);
            continue;
        }
        out.push_back({code, start});
        i = start + length;
    }
    return out;
}

} // namespace Engine
