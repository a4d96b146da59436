/*
 * Times two ways of reaching many receivers: an updater pass over 10000 objects and an event
 * raised to ten handlers. Receivers only add to a total, so the figures are mostly the cost of the
 * dispatch itself, reported per receiver.
 */
#include "src/core/GameEvent.h"
#include "src/core/IUpdatable.h"
#include "src/core/SimpleUpdater.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Accumulator : public Tarvo::IUpdatable {
public:
    // Staying in the layer keeps each pass at the full 10000 calls.
    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override { total += deltaTime; }
    float total = 0.0f;
};

struct Handler {
    void OnValue(int value) { total += value; }
    long long total = 0;
};

void BM_LayerPass10000(benchmark::State& state) {
    // Sized once, as the layer is given the addresses of the items and a reallocation would leave
    // them dangling.
    std::vector<Accumulator> items(10000);
    Tarvo::SimpleUpdater layer(items.size());
    for (Accumulator& item : items) layer.AddToUpdate(&item);
    for (auto _ : state) {
        layer.UpdateObject(0.016f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(items.size()));
}
BENCHMARK(BM_LayerPass10000);

void BM_EventRaise10Handlers(benchmark::State& state) {
    Tarvo::Events::GameEvent<int> event;
    std::vector<Handler> handlers(10);
    for (Handler& handler : handlers) event.Subscribe(Tarvo::Action<int>(&handler, &Handler::OnValue));
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(handlers.front().total);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(handlers.size()));
}
BENCHMARK(BM_EventRaise10Handlers);

} // namespace
