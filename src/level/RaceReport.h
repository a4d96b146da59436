#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo::Velorun {

// What one car did in a race.
struct CarRaceStats {
    std::string name;
    bool isPlayer = false;
    bool finished = false;
    // Race seconds from the start signal to crossing the finish line.
    float finishSeconds = 0.0f;
    // 1 = first across the line; 0 = did not finish.
    int place = 0;
    int obstacleCrashes = 0;
    int falls = 0;
    int respawns = 0;
    // Respawns that put the car inside another car or a lethal obstacle.
    int respawnOverlaps = 0;
    float secondsOffRoad = 0.0f;
    float longestSecondsOffRoad = 0.0f;

    template <class F>
    void DescribeFields(F& f) {
        f("name", name);
        f("isPlayer", isPlayer);
        f("finished", finished);
        f("finishSeconds", finishSeconds);
        f("place", place);
        f("obstacleCrashes", obstacleCrashes);
        f("falls", falls);
        f("respawns", respawns);
        f("respawnOverlaps", respawnOverlaps);
        f("secondsOffRoad", secondsOffRoad);
        f("longestSecondsOffRoad", longestSecondsOffRoad);
    }
};

// The outcome of one race: per car, and for the race as a whole.
struct RaceReport {
    std::string level;
    int64_t seed = 0;
    bool completed = false;
    // Why the race could not finish; empty when it did.
    std::string failure;
    float simulatedSeconds = 0.0f;
    double wallSeconds = 0.0;
    std::vector<CarRaceStats> cars;
    // Present only when the result could not be saved: saved is then false and saveError says why.
    std::optional<bool> saved;
    std::optional<std::string> saveError;

    template <class F>
    void DescribeFields(F& f) {
        f("level", level);
        f("seed", seed);
        f("completed", completed);
        f("failure", failure);
        f("simulatedSeconds", simulatedSeconds);
        f("wallSeconds", wallSeconds);
        f("cars", cars);
        f("saved", saved);
        f("saveError", saveError);
    }

    const CarRaceStats* Player() const;
    // Takes the preference store's reason for a failed save; an empty one means all is saved.
    void SetSaveError(const std::string& error);
};

} // namespace Tarvo::Velorun
