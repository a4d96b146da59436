// Writes every shipped level document and the level list from fixed seeds.
// Usage: trackgen [resources-dir]
#include "tools/trackgen/TrackGenerator.h"
#include "src/level/EBoss.h"
#include "src/core/GameJsonTraits.h"
#include "src/level/LevelDocumentWriter.h"
#include "src/level/LevelsConfig.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

using namespace Tarvo::Velorun;

namespace {

// Generates a fixed number of levels per theme, then one per boss, writing each passing layout to
// its own JSON file. The matching configs gather in one list, in generation order, which is
// written last. A failed level does not stop the run; it is reported on stderr and turns the exit
// code to 1.
constexpr int LevelsPerLeague = 4;
constexpr int BossCount = 8;
// The index also becomes the EBoss value in main, so this order must match the enum's numbering.
const char* const BossNames[BossCount] = {"ElDiablo", "Chen", "Manuel", "Marcus", "Pepe", "MinJun", "LilSian", "Furiosa"};

bool WriteLevel(const std::filesystem::path& folder, const TrackTheme& theme, uint32_t seed, float length,
                const std::string& name) {
    LevelDocument document;
    std::vector<std::string> problems;
    if (!TrackGenerator::Generate(theme, seed, length, name, document, problems)) {
        std::cerr << name << ": no layout passes the checks:\n";
        for (const std::string& problem : problems) std::cerr << "  " << problem << "\n";
        return false;
    }
    std::ofstream(folder / (name + ".json")) << LevelDocumentWriter::ToText(document);
    std::cout << name << ": " << document.roadSlices.back().distanceFromStart << " m, "
              << document.roadSlices.size() << " slices\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path resources = argc > 1 ? argv[1] : VELORUN_SOURCE_RESOURCES;
    const std::filesystem::path levels = resources / "LevelPrefabs";
    std::filesystem::create_directories(levels);
    std::filesystem::create_directories(resources / "LevelConfigs");
    LevelsConfig list;
    bool ok = true;
    // One counter runs through both loops, so adding a theme or a league level shifts the seeds,
    // and thus the layouts, of everything after it.
    uint32_t seed = 1;
    for (const TrackTheme& theme : TrackTheme::All()) {
        for (int i = 0; i < LevelsPerLeague; ++i, ++seed) {
            const std::string name = theme.name + "_" + std::to_string(i + 1);
            // Seed 1 with i = 0 gives 650 + 0 + 20 = 670; seed 5, the next theme's first level,
            // gives 650.
            const float length = 650.0f + 150.0f * static_cast<float>(i) + 20.0f * static_cast<float>(seed % 5);
            // WriteLevel stands left of && so that it still runs after an earlier failure.
            ok = WriteLevel(levels, theme, seed, length, name) && ok;
            list.m_LevelConfigs.push_back(TrackGenerator::MakeLevelConfig(theme, name));
        }
    }
    // Needs at least one theme, since front() on an empty list is undefined.
    list.m_LevelConfigs.front().isTutorialLevel = true;
    for (int boss = 0; boss < BossCount; ++boss, ++seed) {
        // Each boss races on the roads of the league it rules.
        const TrackTheme& theme = TrackTheme::All()[static_cast<size_t>(boss + 1) % TrackTheme::All().size()];
        const std::string name = std::string("Boss_") + BossNames[boss];
        ok = WriteLevel(levels, theme, seed, 1500.0f + 60.0f * static_cast<float>(boss), name) && ok;
        LevelConfig config = TrackGenerator::MakeLevelConfig(theme, name);
        config.bossLevel = true;
        config.boss = static_cast<EBoss>(boss);
        config.league = League::None;
        config.currencyAdsMultipier = 4;
        list.m_LevelConfigs.push_back(config);
    }
    std::ofstream(resources / "LevelConfigs" / "RELEASE_LevelsConfig.json")
        << Engine::JsonRecord::Dump(Engine::JsonRecord::ToJson(list), 2) << "\n";
    return ok ? 0 : 1;
}
