#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace Engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Everything a layout depends on besides the text; two equal settings lay the same text out the same.
struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    // Canvas units per em.
    float fontSize = 36.0f;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white();
    // The rect the text sits in and its pivot: glyph positions are relative to the pivot, y up, as in
    // the rect transform's local space.
    Vector2 rectSize;
    Vector2 pivot{0.5f, 0.5f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // A multiple of the font's line height.
    float lineSpacing = 1.0f;
    bool richText = true;
    // Picks the largest whole size between min and max at which the text fits the rect (the min when
    // none does); <size=N> tags scale with it.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Digits on one fixed advance, so counters do not wobble.
    bool tabularFigures = false;

    bool operator==(const TextGenerationSettings&) const = default;
};

} // namespace Engine
