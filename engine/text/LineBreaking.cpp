/*
 * Classifies single code points by table and range, and decides from that whether a line may end
 * between two neighbours. It keeps no state and looks no further than the pair it is given.
 */
#include "engine/text/LineBreaking.h"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {

constexpr char32_t kClosing[] = {U',', U'.', U'!', U'?', U';', U':', U')', U']', U'}', U'%',
                                 U'，', U'。', U'！', U'？', U'、', U'）', U'：', U'；', U'」', U'』',
                                 U'》', U'〉', U'】', U'〕', U'］', U'｝', U'…', U'ー', U'·', U'～'};
constexpr char32_t kOpening[] = {U'(', U'[', U'{', U'（', U'「', U'『', U'《', U'〈', U'【', U'〔', U'［', U'｛'};

template <class Table>
bool Contains(const Table& table, char32_t c) {
    return std::find(std::begin(table), std::end(table), c) != std::end(table);
}

} // namespace

// The ideographic space U+3000 also falls inside IsIdeographic's first range, so callers must test
// for spaces before asking CanBreakBetween.
bool LineBreaking::IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool LineBreaking::IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)     // radicals, CJK punctuation, kana, unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)  // hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)  // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);
}

bool LineBreaking::IsClosingPunctuation(char32_t c) { return Contains(kClosing, c); }

bool LineBreaking::IsOpeningPunctuation(char32_t c) { return Contains(kOpening, c); }

bool LineBreaking::CanBreakBetween(char32_t before, char32_t after) {
    // Punctuation vetoes before ideographs permit: 好 followed by ， gives false although both count
    // as ideographic, while ， followed by 好 gives true.
    if (IsClosingPunctuation(after) || IsOpeningPunctuation(before)) return false;
    return IsIdeographic(before) || IsIdeographic(after);
}

} // namespace Engine
