#pragma once

#include "engine/math/Random.h"

#include <functional>
#include <string>

namespace Tarvo::Velorun::Tools {

// Plays races through the progression rules: race rewards, cups and boss races, the unlock bar, chests,
// greedy upgrades and car purchases. Reports each first time something is reached.
class ProgressionSimulator {
public:
    struct Milestones {
        int firstUpgrade = 0;
        int firstTierStep = 0;
        int firstNewCar = 0;
        int firstBossDue = 0;
        int firstBossBeaten = 0;
        int allCars = 0;
    };
    using Report = std::function<void(int race, const std::string& what)>;

    // winChance: probability of first place; other races end uniformly in places 2..6.
    ProgressionSimulator(float winChance, uint32_t seed, Report report);

    void PlayRace();
    int Races() const { return races; }
    const Milestones& Reached() const { return reached; }

private:
    int DrawPlace();
    void PlayCommonRace();
    void PlayBossRace();
    void AfterCompletedLevel();
    void SpendGreedily();
    bool TryBuyNextCar();
    void Note(int& milestone, const std::string& what);

    float winChance;
    Engine::Random random;
    Report report;
    int races = 0;
    Milestones reached;
};

} // namespace Tarvo::Velorun::Tools
