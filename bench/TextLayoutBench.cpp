#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextLayoutCache.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A HUD-sized label: 40 characters, wrapped in a rect, with one colour tag.
const std::string kLabel = "Finish <color=#FFC21A>first</color> to win 1 250 coins and cup!";

Engine::TextGenerationSettings LabelSettings() {
    static const std::shared_ptr<Engine::Font> font = [] {
        auto main = Engine::Font::LoadFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        if (main) main->AddFallback(Engine::Font::LoadFromFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
        return main;
    }();
    Engine::TextGenerationSettings settings;
    settings.font = font;
    settings.fontSize = 48.0f;
    settings.rectSize = {700.0f, 300.0f};
    settings.alignment = Engine::TextAnchor::MiddleCenter;
    return settings;
}

// Layout with every glyph already in the atlas: the cost of a label whose text changes every frame.
void BM_TextLayout40CharLabel(benchmark::State& state) {
    const Engine::TextGenerationSettings settings = LabelSettings();
    if (!settings.font) return state.SkipWithError("fonts are not installed");
    Engine::GlyphAtlas atlas;
    Engine::TextGenerator generator(atlas);
    generator.Generate(kLabel, settings);
    for (auto _ : state) benchmark::DoNotOptimize(generator.Generate(kLabel, settings));
}
BENCHMARK(BM_TextLayout40CharLabel)->Unit(benchmark::kMicrosecond);

// The same label with best fit between 20 and 96: several trial line breaks per layout.
void BM_TextLayout40CharLabelBestFit(benchmark::State& state) {
    Engine::TextGenerationSettings settings = LabelSettings();
    if (!settings.font) return state.SkipWithError("fonts are not installed");
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 20;
    settings.resizeTextMaxSize = 96;
    Engine::GlyphAtlas atlas;
    Engine::TextGenerator generator(atlas);
    generator.Generate(kLabel, settings);
    for (auto _ : state) benchmark::DoNotOptimize(generator.Generate(kLabel, settings));
}
BENCHMARK(BM_TextLayout40CharLabelBestFit)->Unit(benchmark::kMicrosecond);

// An unchanged label through the cache: what a static screen pays per frame.
void BM_TextLayoutCacheHit(benchmark::State& state) {
    const Engine::TextGenerationSettings settings = LabelSettings();
    if (!settings.font) return state.SkipWithError("fonts are not installed");
    Engine::GlyphAtlas atlas;
    Engine::TextLayoutCache cache(atlas);
    for (auto _ : state) benchmark::DoNotOptimize(&cache.Get(kLabel, settings));
}
BENCHMARK(BM_TextLayoutCacheHit);

// A first showing: every glyph's distance field is made (Latin, then Chinese).
void BM_DistanceFieldGlyphs(benchmark::State& state) {
    const Engine::TextGenerationSettings settings = LabelSettings();
    if (!settings.font) return state.SkipWithError("fonts are not installed");
    const std::u32string text = state.range(0) == 0 ? U"Velorun0123" : U"完成比赛赢得奖杯龍";
    for (auto _ : state) {
        for (const char32_t c : text) {
            const Engine::Font::ResolvedGlyph glyph = settings.font->Resolve(c, false);
            benchmark::DoNotOptimize(glyph.font->RasterizeSignedDistance(glyph.glyph, 48.0f, 6));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(text.size()));
}
BENCHMARK(BM_DistanceFieldGlyphs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
