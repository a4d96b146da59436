/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their final style, colour
 * and size. ParseRichText walks the decoded characters and hands each possible tag to ApplyTag,
 * which updates a StyleState of open tags. A recognised tag produces no output; a rejected one
 * leaves the state alone and its '<' is emitted like any other character. Byte offsets link each
 * result back to the source text.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <charconv>

namespace Engine {
namespace {

// Longer than any tag we read; keeps a stray '<' in a long line from scanning far ahead.
constexpr size_t kMaxTagLength = 24;

// Bold and italic need only a count of open tags, so in <b><b>x</b>y</b> the y is still bold.
// Colours and sizes are stacks, because closing one must bring back the value outside it.
struct StyleState {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// The colour names the game's markup uses besides #RRGGBB (log lines are wrapped in yellow and red).
struct NamedColor {
    std::string_view name;
    Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},  {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},    {"green", {0.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},   {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 165.0f / 255.0f, 0.0f, 1.0f}}, {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}}, {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
};

// Names must match exactly, including case. On an unknown name the output colour is left as it
// was.
bool ParseColor(std::string_view value, Color& color) {
    if (value.starts_with('#')) return Color::FromHex(value, color);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            color = named.color;
            return true;
        }
    }
    return false;
}

bool ParseSize(std::string_view value, float& size) {
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole value must be a number, so "24px" fails because parsing stops at the p. Writing
    // the range test as !(parsed > 0) also rejects NaN, which from_chars can produce.
    if (error != std::errc() || end != value.data() + value.size() || !(parsed > 0.0f) || parsed > 10000.0f) return false;
    size = parsed;
    return true;
}

// Applies the tag when it is one we know; false leaves the state untouched.
bool ApplyTag(std::string_view tag, StyleState& state) {
    if (tag == "b" || tag == "i") {
        ++(tag == "b" ? state.bold : state.italic);
        return true;
    }
    if (tag == "/b" || tag == "/i") {
        int& open = tag == "/b" ? state.bold : state.italic;
        // With nothing open the tag is refused and shows up as text; the count therefore never
        // goes negative.
        if (open == 0) return false;
        --open;
        return true;
    }
    if (tag == "/color" || tag == "/size") {
        const bool colorTag = tag == "/color";
        if (colorTag ? state.colors.empty() : state.sizes.empty()) return false;
        colorTag ? state.colors.pop_back() : state.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        Color color;
        // The value is parsed before anything is pushed, so a bad colour leaves the stack
        // balanced.
        if (!ParseColor(tag.substr(6), color)) return false;
        state.colors.push_back(color);
        return true;
    }
    if (tag.starts_with("size=")) {
        float size = 0.0f;
        if (!ParseSize(tag.substr(5), size)) return false;
        state.sizes.push_back(size);
        return true;
    }
    return false;
}

} // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, bool richText, Color color, uint8_t style) {
    const std::vector<DecodedChar> decoded = DecodeUtf8(text);
    std::vector<StyledChar> out;
    // Tags only remove characters, so the decoded count is an upper bound.
    out.reserve(decoded.size());
    StyleState state;
    for (size_t i = 0; i < decoded.size(); ++i) {
        if (richText && decoded[i].code == U'<') {
            // Tags are ASCII, so the tag's text is the bytes up to the next '>'.
            const size_t start = static_cast<size_t>(decoded[i].byteOffset) + 1;
            const size_t close = text.find('>', start);
            if (close != std::string_view::npos && close - start <= kMaxTagLength &&
                text.substr(start, close - start).find('<') == std::string_view::npos &&
                ApplyTag(text.substr(start, close - start), state)) {
                while (i + 1 < decoded.size() && static_cast<size_t>(decoded[i + 1].byteOffset) <= close) ++i;
                // The index now rests on the '>', and the loop's own increment steps past it.
                continue;
            }
        }
        StyledChar styled;
        styled.code = decoded[i].code;
        styled.byteOffset = decoded[i].byteOffset;
        // Tags add to the caller's base style and cannot take it away: in a text that is bold
        // throughout, </b> without a matching <b> is just text.
        styled.style = static_cast<uint8_t>(style | (state.bold > 0 ? kGlyphBold : 0) | (state.italic > 0 ? kGlyphItalic : 0));
        styled.color = state.colors.empty() ? color : state.colors.back();
        // Zero marks a character without a size tag, which ShapedText::SizeOf resolves to the
        // text's own size.
        styled.size = state.sizes.empty() ? 0.0f : state.sizes.back();
        out.push_back(styled);
    }
    return out;
}

} // namespace Engine
