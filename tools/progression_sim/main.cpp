// Plays a player's first races through the progression rules and prints when each car, tier, item and
// boss is reached. Usage: velorun_progression_sim [--races N] [--win-chance P] [--seed S]

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/ProgressionRandom.h"
#include "tools/progression_sim/ProgressionSimulator.h"
#include "tools/progression_sim/SimulatedLevelList.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using namespace Tarvo::Velorun;

int main(int argc, char** argv) {
    int races = 300;
    float winChance = 1.0f / 3.0f;
    uint32_t seed = 1;
    // Arguments are read in flag and value pairs, so a last flag without a value is never looked
    // at and the defaults stand.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--races") races = std::atoi(argv[i + 1]);
        else if (flag == "--win-chance") winChance = std::strtof(argv[i + 1], nullptr);
        else if (flag == "--seed") seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else {
            std::fprintf(stderr, "unknown flag %s\n", argv[i]);
            return 2;
        }
    }

    int errorLines = 0;
    // Echo is off to keep log lines out of the printed report; the listener still passes errors to
    // stderr and counts them for the exit code.
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::AddListener([&errorLines](const std::string& message, const std::string&, Engine::LogType type) {
        if (type != Engine::LogType::Error) return;
        ++errorLines;
        std::fprintf(stderr, "error: %s\n", message.c_str());
    });
    // The profile is saved as it would be in the game, into a folder of its own.
    const auto dataDir = std::filesystem::temp_directory_path() / ("velorun_sim_" + std::to_string(::getpid()));
    // The process id in the name keeps simultaneous runs apart. The directory is set before the
    // profile is created, so its saves land here.
    std::filesystem::create_directories(dataDir);
    Engine::PlayerPrefs::SetDataDirectory(dataDir.string());

    // A generator separate from the simulator's, seeded one higher, so level choices do not use up
    // draws meant for race results. It is passed by address and lives in main until the last race
    // is done.
    Engine::Random levelChoices(seed + 1);
    ProgressionRandom::Set(&levelChoices);
    PlayerProfile::CreateNew();
    // Makes 4 * 9 + 8 = 44 levels, and must precede the simulator, whose constructor initialises
    // the level changer.
    LevelChanger::Instance().SetLevelList(std::make_shared<Tools::SimulatedLevelList>(4, 9, 8));

    std::printf("# %d races, first place in %.0f%% of races, seed %u\n", races, winChance * 100.0f, seed);
    Tools::ProgressionSimulator simulator(winChance, seed, [](int race, const std::string& what) {
        std::printf("race %4d  %s\n", race, what.c_str());
    });
    for (int i = 0; i < races; ++i) simulator.PlayRace();

    const auto& reached = simulator.Reached();
    // A 0 here means the milestone was not reached in this run, since races count from 1.
    std::printf("# first upgrade: race %d; first tier step: race %d; first new car: race %d; first boss due: race %d; "
                "first boss beaten: race %d; every car owned: race %d\n",
                reached.firstUpgrade, reached.firstTierStep, reached.firstNewCar, reached.firstBossDue,
                reached.firstBossBeaten, reached.allCars);
    std::printf("# coins left: %d; error lines: %d\n", PlayerProfile::Current()->CurrencyAmount(), errorLines);
    std::filesystem::remove_all(dataDir);
    return errorLines == 0 ? 0 : 1;
}
