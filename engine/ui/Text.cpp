/*
 * Turns a string and its settings into glyph quads, each with a material for drawing from the
 * font's distance-field atlas. Setters only store a value and mark what is stale; the layout is
 * made later, when the mesh is populated or the layout is asked for, through a cache tied to one
 * font. Building the mesh also fills a list of materials that must stay in step with the quads,
 * since it is read back by quad index. The atlas generation seen at the last layout is remembered
 * to tell when the mesh no longer matches the atlas.
 */
#include "engine/ui/Text.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextLayoutCache.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// How much a synthetic bold glyph grows, in distance-field units.
constexpr float kSyntheticBoldDilate = 0.06f;
// The outline stops short of where the distance field runs out.
constexpr float kMaxOutline = 0.4f;

// LayoutFor returns a reference, so the empty result needs an object that outlives the call.
const TextLayout kNoLayout{};

// A setting changes nothing, not even the mesh, when it keeps its value.
template <class T>
bool Replace(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}

// Atlas pixels per canvas unit of a glyph quad.
float PixelsPerUnit(const TextGlyphQuad& quad, const GlyphAtlasPage& page) {
    const float height = quad.max.y - quad.min.y;
    // A quad 32 units high whose UVs span 1/16 of a 1024 pixel page covers 64 pixels, so the
    // result is 2. A quad without height gives 0 instead of dividing by it.
    return height > 0.0f ? (quad.uvMax.y - quad.uvMin.y) * static_cast<float>(page.height) / height : 0.0f;
}

} // namespace

Text::Text() = default;
// Defined here because the header only forward-declares TextLayoutCache, and destroying the
// unique_ptr needs the complete type.
Text::~Text() = default;

const std::shared_ptr<FontAsset>& Text::font() const { return fontAsset ? fontAsset : FontAsset::Default(); }

void Text::Changed() {
    SetVerticesDirty();
    // A text not yet on a game object has no surrounding layout to mark.
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Text::SetText(std::string value) {
    if (Replace(content, std::move(value))) Changed();
}

void Text::SetFont(std::shared_ptr<FontAsset> value) {
    // Unlike the other setters this does not compare, so setting the same font again still
    // rebuilds. Null goes back to the default font.
    fontAsset = std::move(value);
    Changed();
}

void Text::SetFontSize(float value) {
    if (Replace(settings.fontSize, value)) Changed();
}
void Text::SetFontStyle(FontStyle value) {
    if (Replace(settings.fontStyle, value)) Changed();
}
void Text::SetAlignment(TextAnchor value) {
    if (Replace(settings.alignment, value)) Changed();
}
void Text::SetLineSpacing(float value) {
    if (Replace(settings.lineSpacing, value)) Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    if (Replace(settings.horizontalOverflow, value)) Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode value) {
    if (Replace(settings.verticalOverflow, value)) Changed();
}
void Text::SetResizeTextForBestFit(bool value) {
    if (Replace(settings.resizeTextForBestFit, value)) Changed();
}
void Text::SetResizeTextMinSize(int value) {
    if (Replace(settings.resizeTextMinSize, value)) Changed();
}
void Text::SetResizeTextMaxSize(int value) {
    if (Replace(settings.resizeTextMaxSize, value)) Changed();
}
void Text::SetSupportRichText(bool value) {
    if (Replace(settings.richText, value)) Changed();
}
void Text::SetTabularFigures(bool value) {
    if (Replace(settings.tabularFigures, value)) Changed();
}

void Text::SetOutlineWidth(float value) {
    // Clamped before the comparison, so a negative width on a text without an outline changes
    // nothing. The outline does not enter the layout settings, so only the mesh is marked.
    if (Replace(outlineSize, std::max(value, 0.0f))) SetVerticesDirty();
}

void Text::SetOutlineColor(Color value) {
    if (Replace(outlineTint, value)) SetVerticesDirty();
}

TextGenerationSettings Text::SettingsFor(const Rect& rect) const {
    TextGenerationSettings s = settings;
    const FontAsset* asset = font().get();
    s.font = asset ? asset->font() : nullptr;
    s.color = color();
    s.rectSize = {rect.width, rect.height};
    // The pivot is recovered from the rect, whose origin is relative to it: x = -50 with a width
    // of 200 gives 0.25. An empty rect would divide by zero, so the transform's own pivot is used.
    s.pivot = rect.width != 0.0f && rect.height != 0.0f ? Vector2{-rect.x / rect.width, -rect.y / rect.height}
                                                        : rectTransform()->pivot();
    return s;
}

const TextLayout& Text::LayoutFor(const Rect& rect) const {
    FontAsset* asset = font().get();
    if (!asset) return kNoLayout;
    // A cache is made for one font's atlas and cannot serve another, so a change of font,
    // including a change of the default, replaces it.
    if (!cache || cacheFont != asset) {
        cache = std::make_unique<TextLayoutCache>(asset->atlas());
        cacheFont = asset;
    }
    const TextLayout& laidOut = cache->Get(content, SettingsFor(rect));
    // Read after Get, so a generation change caused by this very layout does not make the mesh
    // look outdated.
    builtGeneration = asset->atlas().generation();
    return laidOut;
}

const TextLayout& Text::layout() { return LayoutFor(rectTransform()->rect()); }

int Text::layoutCount() const { return cache ? cache->layoutCount() : 0; }

bool Text::MeshOutdated() const {
    const FontAsset* asset = font().get();
    return asset && asset->atlas().generation() != builtGeneration;
}

void Text::PopulateMesh(std::vector<UIVertex>& out, const Rect& rect) const {
    // Cleared before the early return, so a text that has become empty reports no texture and no
    // leftover materials.
    quadMaterials.clear();
    const TextLayout& laidOut = LayoutFor(rect);
    if (laidOut.quads.empty()) return;
    // The font cannot be null here: without one LayoutFor returns the empty layout, and the check
    // above has already returned.
    FontAsset& asset = *font();
    for (const TextGlyphQuad& quad : laidOut.quads) {
        const std::array<Vector2, 4> corners = quad.Corners();
        // These go round the quad from uvMin and must follow the same order as Corners(), or the
        // glyph is drawn flipped or twisted.
        const Vector2 uvs[4] = {quad.uvMin, {quad.uvMin.x, quad.uvMax.y}, quad.uvMax, {quad.uvMax.x, quad.uvMin.y}};
        for (int i = 0; i < 4; ++i) out.push_back({{corners[i].x, corners[i].y, 0.0f}, uvs[i], quad.color});

        UIQuadMaterial material;
        material.texture = asset.PageTexture(quad.page);
        material.distanceField = true;
        material.dilate = (quad.style & kGlyphSyntheticBold) ? kSyntheticBoldDilate : 0.0f;
        if (outlineSize > 0.0f) {
            // Outline pixels of the atlas, then the distance field's value per pixel.
            const int padding = asset.atlas().settings().distanceFieldPadding;
            const float pixels = outlineSize * PixelsPerUnit(quad, asset.atlas().page(quad.page));
            // With a padding of 8, an outline of 4 atlas pixels gives 4 * 128 / (8 * 255), about
            // 0.25; 8 pixels would give about 0.5 and is cut to 0.4.
            material.outline = std::min(pixels * 128.0f / (static_cast<float>(padding) * 255.0f), kMaxOutline);
            material.outlineColor = outlineTint;
        }
        quadMaterials.push_back(material);
    }
}

UIQuadMaterial Text::QuadMaterial(int quad) const {
    return quad >= 0 && quad < static_cast<int>(quadMaterials.size()) ? quadMaterials[static_cast<size_t>(quad)]
                                                                      : UIQuadMaterial{};
}

// Only the first quad's page; glyphs on other pages get their texture through QuadMaterial.
Texture* Text::mainTexture() const { return quadMaterials.empty() ? nullptr : quadMaterials.front().texture; }

float Text::preferredWidth() const {
    // Measured directly by the generator, so asking for a preferred size neither uses nor replaces
    // the cached layout.
    return TextGenerator::GetPreferredWidth(content, SettingsFor(rectTransform()->rect()));
}

float Text::preferredHeight() const {
    return TextGenerator::GetPreferredHeight(content, SettingsFor(rectTransform()->rect()));
}

} // namespace Engine
