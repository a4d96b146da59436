#pragma once

#include "engine/text/TextGenerationSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

#include <memory>
#include <string>

namespace Engine {

class FontAsset;
class TextLayoutCache;
struct TextLayout;

// UTF-8 text in the rect: one quad per glyph, laid out again only when the text, a setting or the rect
// changed. Sizes are in canvas units. Without a font set it uses FontAsset::Default().
//
// An outline (in canvas units, up to about a tenth of the font size) is drawn from the same distance
// field, for numbers over the 3D view.
class Text : public Graphic, public ILayoutElement {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return content; }
    void SetText(std::string value);
    const std::shared_ptr<FontAsset>& font() const;
    void SetFont(std::shared_ptr<FontAsset> value);
    float fontSize() const { return settings.fontSize; }
    void SetFontSize(float value);
    FontStyle fontStyle() const { return settings.fontStyle; }
    void SetFontStyle(FontStyle value);
    TextAnchor alignment() const { return settings.alignment; }
    void SetAlignment(TextAnchor value);
    float lineSpacing() const { return settings.lineSpacing; }
    void SetLineSpacing(float value);
    HorizontalWrapMode horizontalOverflow() const { return settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);
    bool resizeTextForBestFit() const { return settings.resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return settings.resizeTextMinSize; }
    void SetResizeTextMinSize(int value);
    int resizeTextMaxSize() const { return settings.resizeTextMaxSize; }
    void SetResizeTextMaxSize(int value);
    bool supportRichText() const { return settings.richText; }
    void SetSupportRichText(bool value);
    bool tabularFigures() const { return settings.tabularFigures; }
    void SetTabularFigures(bool value);
    float outlineWidth() const { return outlineSize; }
    void SetOutlineWidth(float value);
    const Color& outlineColor() const { return outlineTint; }
    void SetOutlineColor(Color value);

    // The layout for the current rect (laid out now if anything changed).
    const TextLayout& layout();
    // How many layouts this text has made.
    int layoutCount() const;

    Texture* mainTexture() const override;
    UIQuadMaterial QuadMaterial(int quad) const override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

protected:
    void PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) const override;
    bool MeshOutdated() const override;

private:
    // What the layout depends on, for the given rect.
    TextGenerationSettings SettingsFor(const Rect& rect) const;
    const TextLayout& LayoutFor(const Rect& rect) const;
    // After any change: the mesh is built again and the layout around the text asked to run.
    void Changed();

    std::string content;
    std::shared_ptr<FontAsset> fontAsset;
    TextGenerationSettings settings;
    float outlineSize = 0.0f;
    Color outlineTint{0.0f, 0.0f, 0.0f, 0.85f};
    // Layout happens while the mesh is built, which the graphic does through a const call.
    mutable std::unique_ptr<TextLayoutCache> cache;
    mutable const FontAsset* cacheFont = nullptr;
    mutable int builtGeneration = -1;
    // One per quad of the mesh.
    mutable std::vector<UIQuadMaterial> quadMaterials;
};

} // namespace Engine
