/*
 * Checks the UI text component from font loading down to the quads and material values it draws
 * with. Most tests place a Text on a rect with MakeText, change its settings and then call mesh(),
 * which does any layout that is due. layoutCount() shows whether that call did new work, and
 * QuadMaterial(i) gives the shading values of the i-th visible glyph. A font asset also carries
 * the atlas shared by its texts, so one text can invalidate the mesh of another.
 */
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Engine::Text;

class TextTest : public UiTest::UiFixture {
protected:
    // Both anchors sit at (0, 0), so they span nothing and the size delta is the rect's full size,
    // 400 by 100 by default.
    Text* MakeText(const std::string& content, Engine::Vector2 size = {400, 100}) {
        Engine::RectTransform* rt = MakeRect(nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, size);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetText(content);
        return text;
    }
};

TEST_F(TextTest, TheDefaultFontIsTheBoldFaceWithACjkFallback) {
    const auto& font = Engine::FontAsset::Default();
    ASSERT_TRUE(font) << "needs " << Engine::FontAsset::kDefaultFontPath;
    EXPECT_TRUE(font->font()->HasCharacter(U'A'));
    // The primary face must lack this character, or the fallback would not be needed. HasCharacter
    // answers for the one face, not for its fallbacks.
    EXPECT_FALSE(font->font()->HasCharacter(U'中'));
    ASSERT_EQ(font->font()->fallbacks().size(), 1u);
    EXPECT_TRUE(font->font()->fallbacks().front()->HasCharacter(U'中'));
    // font is a reference, so equal addresses mean that both calls return the same stored pointer
    // and not a second load.
    EXPECT_EQ(&Engine::FontAsset::Default(), &font) << "loaded once";
}

TEST_F(TextTest, AMissingFaceIsAnErrorNamingTheFile) {
    // The capture has to exist before the loads whose messages it checks.
    TestSupport::LogCapture log;
    EXPECT_FALSE(Engine::FontAsset::Load("/nonexistent/Face.ttf", ""));
    EXPECT_TRUE(log.Contains("/nonexistent/Face.ttf"));
    // A missing fallback still gives the primary face.
    EXPECT_TRUE(Engine::FontAsset::Load(Engine::FontAsset::kDefaultFontPath, "/nonexistent/Cjk.ttc"));
    EXPECT_TRUE(log.Contains("/nonexistent/Cjk.ttc"));
}

TEST_F(TextTest, OneQuadPerVisibleGlyphInsideTheRect) {
    Text* text = MakeText("Velo run");
    text->SetFontSize(40);
    EXPECT_EQ(text->text(), "Velo run");
    const auto& mesh = text->mesh();
    // Seven letters with four vertices each give 28. The space moves the pen but adds no quad.
    ASSERT_EQ(mesh.size(), 7u * 4u) << "the space draws nothing";
    // Quads reach past the ink by the distance field's padding (6 px of a 48 px em).
    const float padding = 6.0f / 48.0f * 40.0f + 0.01f;
    const Engine::Rect r = text->rectTransform()->rect();
    // At size 40 the padding is 6 / 48 * 40 = 5 units, and 0.01 more absorbs rounding, so a vertex
    // may lie up to 5.01 outside the rect on each side.
    for (const Engine::UIVertex& v : mesh) {
        EXPECT_GE(v.position.x, r.x - padding);
        EXPECT_LE(v.position.x, r.x + r.width + padding);
        EXPECT_GE(v.position.y, r.y - padding);
        EXPECT_LE(v.position.y, r.y + r.height + padding);
    }
    // Quads are numbered by visible glyph, so the index stops at 7 although the string has 8
    // characters.
    for (int q = 0; q < 7; ++q) {
        const Engine::UIQuadMaterial material = text->QuadMaterial(q);
        EXPECT_TRUE(material.distanceField);
        EXPECT_EQ(material.texture, text->font()->PageTexture(0));
    }
}

TEST_F(TextTest, SetTextLaysOutAgainOnlyWhenTheTextChanges) {
    Text* text = MakeText("12");
    // The first mesh() call does the initial layout, which makes 1 the baseline for the counts
    // below.
    text->mesh();
    const int first = text->layoutCount();
    EXPECT_EQ(first, 1);
    for (int frame = 0; frame < 5; ++frame) text->mesh();
    text->SetText("12");
    text->mesh();
    EXPECT_EQ(text->layoutCount(), first) << "same text, same settings, same rect";
    text->SetText("123");
    // The count is read after this mesh() call, which carries out the layout that SetText made
    // due. Three digits give 12 vertices.
    EXPECT_EQ(text->mesh().size(), 12u);
    EXPECT_EQ(text->layoutCount(), first + 1);
    EXPECT_EQ(text->text(), "123");
}

// Every setting that moves glyphs lays out once when changed and not again when set to the same value.
TEST_F(TextTest, EachSettingLaysOutAgainOnceWhenItChanges) {
    // Each change runs twice on the same text, so its value must differ from the default. A value
    // equal to the default would leave the count at 1 after the first call.
    const struct {
        const char* name;
        std::function<void(Text&)> change;
    } cases[] = {
        {"font size", [](Text& t) { t.SetFontSize(20); }},
        {"style", [](Text& t) { t.SetFontStyle(Engine::FontStyle::Italic); }},
        {"alignment", [](Text& t) { t.SetAlignment(Engine::TextAnchor::LowerRight); }},
        {"line spacing", [](Text& t) { t.SetLineSpacing(1.5f); }},
        {"horizontal overflow", [](Text& t) { t.SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow); }},
        {"vertical overflow", [](Text& t) { t.SetVerticalOverflow(Engine::VerticalWrapMode::Overflow); }},
        {"best fit", [](Text& t) { t.SetResizeTextForBestFit(true); }},
        {"best fit min", [](Text& t) { t.SetResizeTextMinSize(12); }},
        {"best fit max", [](Text& t) { t.SetResizeTextMaxSize(60); }},
        {"rich text", [](Text& t) { t.SetSupportRichText(false); }},
        {"tabular figures", [](Text& t) { t.SetTabularFigures(true); }},
        {"colour", [](Text& t) { t.SetColor(Engine::Color::red()); }},
        {"rect size", [](Text& t) { t.rectTransform()->SetSizeDelta({300, 80}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Text per case keeps the settings of one case out of the next: its first mesh() is
        // layout 1, the change makes 2.
        Text* text = MakeText("<b>Lap</b> 1/3 10.25");
        text->mesh();
        c.change(*text);
        text->mesh();
        EXPECT_EQ(text->layoutCount(), 2);
        c.change(*text);
        text->mesh();
        EXPECT_EQ(text->layoutCount(), 2) << "set to the value it has";
    }
}

TEST_F(TextTest, BestFitAndOverflowReachTheLayout) {
    Text* text = MakeText("A rather long line of text", {200, 40});
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(80);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    // Overflow lets a line run past the rect, so no wrapping helps here and best fit has to shrink
    // the font, within 10 to 80, until the line is at most 200 wide.
    const Engine::TextLayout& fitted = text->layout();
    EXPECT_LT(fitted.fontSize, 36.0f);
    EXPECT_LE(fitted.size.x, 200.01f);
    EXPECT_GT(text->preferredWidth(), 0.0f);
}

// A shared atlas page that grows moves every text's texture coordinates: the earlier text's mesh is
// built again, with the coordinates a fresh layout gives.
TEST_F(TextTest, AGrownAtlasPageRebuildsTheMeshesOfEarlierTexts) {
    // A page that starts at 64 by 64 is too small for the 36 glyphs of the second text, while the
    // 1024 limit leaves it room to grow.
    Engine::GlyphAtlasSettings small;
    small.pageWidth = 64;
    small.pageHeight = 64;
    small.maxPageSize = 1024;
    auto font = std::make_shared<Engine::FontAsset>(Engine::FontAsset::Default()->font(), small);
    Text* first = MakeText("AB");
    first->SetFont(font);
    // The coordinate is copied out because the mesh it comes from is rebuilt later.
    const float before = first->mesh()[1].uv.y;
    Text* second = MakeText("abcdefghijklmnopqrstuvwxyz0123456789", {2000, 100});
    second->SetFont(font);
    second->mesh();
    // Without growth the coordinates would have no reason to move, and the comparison below would
    // prove nothing.
    ASSERT_GT(font->atlas().page(0).height, 64) << "the page grew";
    // Nothing was set on the first text in between, so mesh() itself has to notice that the page
    // changed.
    const float after = first->mesh()[1].uv.y;
    EXPECT_NE(after, before);
    Text* fresh = MakeText("AB");
    fresh->SetFont(font);
    EXPECT_FLOAT_EQ(fresh->mesh()[1].uv.y, after);
}

// The outline is given in canvas units and shaded in distance-field units: atlas pixels per canvas unit
// (48 px em over the glyph's size) times the field's 128 / 6 steps per pixel, capped before the field ends.
TEST_F(TextTest, OutlineWidthBecomesDistanceFieldUnitsByGlyphSize) {
    // For size 64 and outline 4: 4 * 48 / 64 = 3 atlas pixels, times 128 / 6 is 64 steps, over 255
    // is about 0.251. Size 96 with outline 6 is also 3 pixels and gives the same value. Size 36
    // with outline 10 would come to about 1.12 and is capped at 0.4.
    const struct {
        float fontSize;
        float outline;
        float expected;
    } cases[] = {
        {64, 0, 0.0f},
        {64, 4, 4.0f * 48.0f / 64.0f * 128.0f / (6.0f * 255.0f)},
        {96, 6, 6.0f * 48.0f / 96.0f * 128.0f / (6.0f * 255.0f)},
        {36, 10, 0.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fontSize << " / " << c.outline);
        Text* text = MakeText("8", {400, 200});
        text->SetFontSize(c.fontSize);
        text->SetOutlineWidth(c.outline);
        text->SetOutlineColor({0, 0, 0, 1});
        ASSERT_EQ(text->mesh().size(), 4u);
        EXPECT_NEAR(text->QuadMaterial(0).outline, c.expected, 2e-3f);
    }
}

TEST_F(TextTest, SyntheticBoldGrowsTheGlyphFace) {
    // The default face is bold already and has no bold face of its own: <b> thickens it.
    Text* text = MakeText("a<b>a</b>");
    // The tags draw nothing, so two letters give 8 vertices: quad 0 is the plain letter and quad 1
    // the one inside the tags.
    ASSERT_EQ(text->mesh().size(), 8u);
    EXPECT_EQ(text->QuadMaterial(0).dilate, 0.0f);
    EXPECT_GT(text->QuadMaterial(1).dilate, 0.0f);
}

} // namespace
