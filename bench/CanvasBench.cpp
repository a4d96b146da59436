/*
 * Times the drawing side of the UI over one fixed screen, once as a full overlay draw and once as
 * batching alone. TypicalScreen builds the objects and lays them out in its constructor, so both
 * benchmarks begin with finished geometry. The draw benchmark needs a window and its GL context,
 * the batching one opens none, and both stop early when there is no default font. The counters
 * describe the last pass.
 */
#include "engine/core/GameObject.h"
#include "engine/loop/GameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A typical screen on the reference canvas (1080 x 1920): 20 sliced images on two sprites and 10 texts,
// one of them a race timer.
struct TypicalScreen {
    // Not owned; index 2 is the race timer that the draw benchmark rewrites.
    std::vector<Engine::Text*> texts;

    TypicalScreen() {
        using namespace Engine;
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->gameObject()->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
        auto panel = Sprite::Create(std::make_shared<Texture2D>(64, 64), {0, 0, 64, 64}, {24, 24, 24, 24});
        auto button = Sprite::Create(std::make_shared<Texture2D>(64, 64), {0, 0, 64, 64}, {20, 20, 20, 20});
        // Anchors and pivot all sit at the lower left corner, so min is the element's own lower
        // left corner in canvas units.
        auto place = [canvas](Vector2 min, Vector2 size) {
            auto* rt = GameObject::Create("Element")->AddComponent<RectTransform>();
            rt->SetParent(canvas->transform(), false);
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetPivot({0, 0});
            rt->SetSizeDelta(size);
            rt->SetAnchoredPosition(min);
            return rt->gameObject();
        };
        for (int i = 0; i < 20; ++i) {
            // Four columns and five rows: element 7 is column 3 of row 1, at x = 3 * 260 + 20 =
            // 800 and y = 380 + 20 = 400.
            auto* image = place({static_cast<float>(i % 4) * 260 + 20, static_cast<float>(i / 4) * 380 + 20}, {240, 160})
                              ->AddComponent<Image>();
            image->SetSprite(i < 10 ? panel : button);
            image->SetType(Image::Type::Sliced);
        }
        const char* labels[] = {"LAP 2/3", "第 1 名", "00:42.17", "1,250", "CONTINUE", "Garage", "Level 12", "+35", "Best 01:12.40", "设置"};
        for (int i = 0; i < 10; ++i) {
            auto* text = place({40, static_cast<float>(i) * 180 + 40}, {1000, 120})->AddComponent<Text>();
            text->SetText(labels[i]);
            text->SetFontSize(i == 2 ? 120.0f : 64.0f);
            text->SetTabularFigures(i == 2);
            text->SetOutlineWidth(i % 2 ? 5.0f : 0.0f);
            texts.push_back(text);
        }
        // The batching benchmark never updates the canvases itself and relies on this layout.
        Canvas::ForceUpdateCanvases();
    }
};

// The draw pass over a still screen: walk, batch, upload and submit, on the thread's CPU clock (the
// driver's rasteriser threads are not counted). args: screen width, height.
void BM_CanvasDrawTypicalScreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto window = Engine::Window::Open({"Velorun canvas bench", width, height, true});
    if (!window) return state.SkipWithError("no GL context: run with SDL_VIDEODRIVER=offscreen (Mesa) or a display");
    if (!Engine::FontAsset::Default()) return state.SkipWithError("fonts are not installed");
    {
        // This scope ends before the window closes, so the renderer and the screen go while the
        // context they drew with still exists.
        Engine::GameLoop loop(Engine::GameLoopSettings{.virtualClock = true, .virtualFrameDelta = 0.02f});
        TypicalScreen screen;
        Engine::CanvasRenderer renderer;
        // Chosen by the third argument; the seconds run from 10 to 59 and wrap, so the timer text
        // keeps its length.
        const bool ticking = state.range(2) != 0;
        int frame = 0;
        // One draw before the timing keeps first-use costs out of the figures.
        renderer.DrawOverlay(width, height);
        glFinish();
        for (auto _ : state) {
            // A ticking timer lays one text out again each frame.
            if (ticking) screen.texts[2]->SetText("00:" + std::to_string(10 + frame++ % 50) + ".17");
            Engine::Canvas::ForceUpdateCanvases();
            renderer.DrawOverlay(width, height);
            // Waiting for the GL work is left out of the time, but it is needed so that one
            // frame's queue does not run into the next measurement.
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
        state.counters["drawCalls"] = renderer.drawCalls();
        state.counters["quads"] = renderer.quadCount();
    }
}
BENCHMARK(BM_CanvasDrawTypicalScreen)
    ->ArgNames({"w", "h", "ticking"})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMicrosecond);

// Only the walk and batching, no GL: the part of the pass that grows with the number of elements.
void BM_CanvasBatchTypicalScreen(benchmark::State& state) {
    if (!Engine::FontAsset::Default()) return state.SkipWithError("fonts are not installed");
    Engine::GameLoop loop(Engine::GameLoopSettings{.virtualClock = true, .virtualFrameDelta = 0.02f});
    TypicalScreen screen;
    Engine::CanvasBatcher batcher;
    for (auto _ : state) {
        batcher.Build();
        benchmark::DoNotOptimize(batcher.vertices().data());
    }
    state.counters["quads"] = batcher.quadCount();
}
BENCHMARK(BM_CanvasBatchTypicalScreen)->Unit(benchmark::kMicrosecond);

} // namespace
