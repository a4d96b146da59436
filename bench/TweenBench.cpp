/*
 * Measures one frame of tween updating, for separate tweens and for sequences. The tweens write
 * through references into local vectors and are driven by the global TweenManager, so each
 * benchmark must kill them before its vector goes away.
 */
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One frame of the tween phase with N running tweens of a float, looping for ever.
void BM_TweenFrame(benchmark::State& state) {
    // Sized once and not resized afterwards, since the lambdas below hold references to the
    // elements.
    std::vector<float> values(static_cast<size_t>(state.range(0)), 0.0f);
    for (float& v : values) {
        Engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
            .SetEase(Engine::Ease::OutBack)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        Engine::TweenManager::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Without this the manager would keep tweens that refer to destroyed floats, and they would
    // also add load to the next run.
    Engine::Tweens::KillAll();
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

// One frame with N sequences of a window's show: three tweens, a callback, looping for ever.
void BM_SequenceFrame(benchmark::State& state) {
    std::vector<float> values(static_cast<size_t>(state.range(0)) * 2, 0.0f);
    long long calls = 0;
    for (size_t i = 0; i < values.size(); i += 2) {
        float& a = values[i];
        float& b = values[i + 1];
        // The joined tween runs beside the first and lasts longer, so the callback comes at 0.3 s
        // and the return to 0 ends at 0.5 s, about 30 frames per loop.
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::To([&a] { return a; }, [&a](float x) { a = x; }, 1.0f, 0.2f))
            .Join(Engine::Tweens::To([&b] { return b; }, [&b](float x) { b = x; }, 1.0f, 0.3f))
            .AppendCallback([&calls] { ++calls; })
            .Append(Engine::Tweens::To([&a] { return a; }, [&a](float x) { a = x; }, 0.0f, 0.2f))
            .SetLoops(-1, Engine::LoopType::Restart);
    }
    for (auto _ : state) {
        Engine::TweenManager::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // A total over all sequences and frames, not a rate.
    state.counters["callbacks"] = static_cast<double>(calls);
    Engine::Tweens::KillAll();
}
BENCHMARK(BM_SequenceFrame)->Arg(100);

} // namespace
