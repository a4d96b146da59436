/*
 * Drives one cache through a series of requests and watches its layout counter to tell a reused
 * layout from a new one.
 */
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayoutCache.h"
#include "tests/engine/text/TextTestFonts.h"

#include <gtest/gtest.h>

namespace {

using Engine::GlyphAtlas;
using Engine::TextGenerationSettings;
using Engine::TextLayoutCache;

TEST(TextLayoutCache, LaysOutAgainOnlyWhenTextSettingsOrAtlasPagesChange) {
    Engine::GlyphAtlasSettings small;
    small.pageWidth = 64;
    small.pageHeight = 64;
    GlyphAtlas atlas(small);
    TextLayoutCache cache(atlas);
    TextGenerationSettings settings;
    settings.font = TextTest::PackagedFonts().chain;
    settings.fontSize = 40.0f;
    settings.rectSize = {400.0f, 100.0f};

    // The layouts field is the running total after the step, not the number the step adds. A null
    // change leaves the settings alone.
    struct Step {
        const char* name;
        const char* text;
        void (*change)(TextGenerationSettings&);
        int layouts;
    };
    // Changes pile up, since each step edits the same settings: by "alignment" the size is 50 and
    // the rect 300 wide.
    const Step steps[] = {
        {"first", "12", nullptr, 1},
        {"same again", "12", nullptr, 1},
        {"text", "13", nullptr, 2},
        {"size", "13", [](TextGenerationSettings& s) { s.fontSize = 50.0f; }, 3},
        {"rect", "13", [](TextGenerationSettings& s) { s.rectSize.x = 300.0f; }, 4},
        {"alignment", "13", [](TextGenerationSettings& s) { s.alignment = Engine::TextAnchor::MiddleCenter; }, 5},
        {"unchanged", "13", nullptr, 5},
    };
    for (const Step& step : steps) {
        if (step.change) step.change(settings);
        cache.Get(step.text, settings);
        EXPECT_EQ(cache.layoutCount(), step.layouts) << step.name;
    }
    // Another text fills the small page until it grows: the cached uvs are stale and are made again.
    Engine::TextGenerator other(atlas);
    const int generation = atlas.generation();
    // A copy, because changing the cache's own settings would force a new layout by itself and
    // hide the effect of the page growth.
    TextGenerationSettings everything = settings;
    everything.verticalOverflow = Engine::VerticalWrapMode::Overflow;
    other.Generate("ABCDEFGHIJKLMNOPQRSTUVWXYZ", everything);
    ASSERT_GT(atlas.generation(), generation);
    cache.Get("13", settings);
    // Text and settings equal those of the last step, so only the atlas generation can explain the
    // sixth layout.
    EXPECT_EQ(cache.layoutCount(), 6);
    cache.Invalidate();
    cache.Get("13", settings);
    EXPECT_EQ(cache.layoutCount(), 7);
}

} // namespace
