/*
 * Times several ways of finding a place on a generated road: scanning all slices, searching by
 * groups, stepping on from the previous slice, and looking up a known distance. The benchmarks
 * share one immutable road, fetched before their timed loops so that generating it is not
 * measured. Scattered samples feed the independent lookups, while an ordered drive feeds the
 * incremental one, which depends on neighbouring positions.
 */
#include "tools/trackgen/TrackGenerator.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/math/Random.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Engine::Vector3;
using namespace Tarvo::Velorun;

// A 2 km generated road and positions on and just above it, as cars would be.
struct Road {
    std::unique_ptr<RoadSlicesMap> map;
    std::vector<Vector3> positions;
    std::vector<float> distances;
    std::vector<Vector3> drive; // a car's positions step by step along the road

    Road() {
        LevelDocument document;
        std::vector<std::string> problems;
        TrackGenerator::Generate(TrackTheme::ForLeague(League::Xtreme), 21, 2000.0f, "Bench", document, problems);
        map = std::make_unique<RoadSlicesMap>(std::make_shared<std::vector<RoadSlice>>(document.MakeRoadSlices()),
                                              std::vector<RaceTrackAreaModifierBase*>{});
        // Ten metres are left out at each end; a track of 2000 m gives about 3300 positions.
        for (float d = 10.0f; d < map->TrackLength() - 10.0f; d += 0.6f) // 30 m/s at 0.02 s per step
            drive.push_back(map->EvaluateRoadSlicePoint(d, 1.5f).position + Vector3{0.0f, 0.5f, 0.0f});
        Engine::Random random(5);
        // The count must stay a power of two: the benchmarks wrap their index with & 1023, so 1024
        // becomes 0 again.
        for (int i = 0; i < 1024; ++i) {
            const float d = random.Range(0.0f, map->TrackLength());
            const RoadSlice slice = map->EvaluateByDistance(d);
            distances.push_back(d);
            positions.push_back(slice.CenterPointPosition() + slice.right * random.Range(-4.0f, 4.0f) +
                                slice.Normal() * 0.5f);
        }
    }

    // Built on the first call and kept until the program exits; later calls return the same road.
    static const Road& Get() {
        static const Road road;
        return road;
    }
};

void BM_ProjectFullScan(benchmark::State& state) {
    const Road& road = Road::Get();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(road.map->ProjectFullScan(road.positions[i++ & 1023]));
    state.counters["slices"] = static_cast<double>(road.map->RoadSlices().size());
}
BENCHMARK(BM_ProjectFullScan);

void BM_ProjectUsingGroups(benchmark::State& state) {
    const Road& road = Road::Get();
    size_t i = 0;
    RoadSlice result;
    for (auto _ : state) {
        // Both the return value and the slice are passed to DoNotOptimize so that neither part of
        // the work can be dropped.
        benchmark::DoNotOptimize(road.map->TryProjectUsingRoadSlicesGroups(road.positions[i++ & 1023], result));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ProjectUsingGroups);

// What a car does every physics step between full projections: reproject in the previous slice's frame.
void BM_ProjectIncrementalFromPreviousSlice(benchmark::State& state) {
    const Road& road = Road::Get();
    RoadSlice current = road.map->ProjectFullScan(road.drive.front());
    size_t step = 0;
    for (auto _ : state) {
        // Going from the last position back to the first is too large a jump for the incremental
        // method, so a full scan seeds it again. That scan is timed, once per pass over the drive.
        if (++step == road.drive.size()) {
            step = 0;
            current = road.map->ProjectFullScan(road.drive.front());
        }
        // Local z is the distance ahead of the current slice: at 100 m with the car 0.6 m ahead,
        // the next lookup is at 100.6 m.
        const float ahead = current.TRSMatrixInverse().MultiplyPoint3x4(road.drive[step]).z;
        current = road.map->EvaluateByDistance(current.distanceFromStart + ahead);
        benchmark::DoNotOptimize(current);
    }
}
BENCHMARK(BM_ProjectIncrementalFromPreviousSlice);

void BM_EvaluateByDistance(benchmark::State& state) {
    const Road& road = Road::Get();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(road.map->EvaluateByDistance(road.distances[i++ & 1023]));
}
BENCHMARK(BM_EvaluateByDistance);

} // namespace
