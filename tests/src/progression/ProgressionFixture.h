#pragma once

#include "engine/resources/Resources.h"
#include "src/progression/LevelChanger.h"
#include "src/level/LevelsConfig.h"
#include "src/progression/PlayerProfile.h"
#include "tests/support/GameFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Testing {

using nlohmann::json;

// Stage list of `count` stages: stage k has value 10 * k and costs costs[k - 1] (or 10 * k).
inline json Stages(int count, std::vector<int> costs = {}) {
    json stages = json::array();
    for (int k = 0; k < count; ++k) {
        const int cost = k == 0 ? 0 : (k - 1 < static_cast<int>(costs.size()) ? costs[static_cast<size_t>(k - 1)] : 10 * k);
        stages.push_back({{"Value", 10 * k}, {"Cost", cost}});
    }
    return stages;
}

inline json Tier(int handling, int speed, int acceleration, json prizes = json::array()) {
    return {{"carAssetName", "Body"}, {"HandlingUpgradeValues", Stages(handling)}, {"MaxSpeedUpgradeValues", Stages(speed)},
            {"AccelerationUpgradeValues", Stages(acceleration)}, {"UpgradePrizes", std::move(prizes)}};
}

inline json Prize(int type, bool lastStage, int stageIndex, int amount = 1) {
    return {{"Type", type}, {"Amount", amount}, {"LastStage", lastStage}, {"StageIndex", stageIndex}};
}

inline json CarItem(int id, json tiers, int source = 0, int priority = 0, int cost = 100) {
    return {{"m_ID", id}, {"tiers", std::move(tiers)}, {"carName", "Car" + std::to_string(id)},
            {"unlockSource", source}, {"unlockPriority", priority}, {"cost", cost}};
}

inline json Item(int id, int source = 1, int priority = 0, int cost = 100) {
    return {{"m_ID", id}, {"unlockSource", source}, {"unlockPriority", priority}, {"cost", cost}};
}

// A game fixture whose resources are documents written by the test into a folder of its own. Every bank
// holds item 1 unless the test writes it otherwise; write before the first use of a bank.
class ProgressionFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        previousRoot = Engine::Resources::Root();
        root = dataDir / "resources";
        Engine::Resources::SetRoot(root);
        Engine::Resources::UnloadAll();
        WriteBank("Data/CarsBank", "cars", {CarItem(1, {Tier(2, 2, 2)})});
        WriteBank("Data/CarTiresBank", "carTires", {Item(1)});
        WriteBank("Data/CarSkinsBank", "carSkins", {Item(1)});
        WriteBank("Data/CarNeonsBank", "carNeons", {Item(1)});
        WriteParameters({});
        PlayerProfile::CreateNew();
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(previousRoot);
        GameFixture::TearDown();
    }

    void Write(const std::string& path, const json& document) {
        const auto file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << document.dump(2);
    }
    void WriteBank(const std::string& path, const std::string& key, json items) { Write(path, {{key, std::move(items)}}); }
    // Three leagues with costs 0, 10 and 50, two bosses and a reward table of [100, 60, 40], then `changes`.
    void WriteParameters(const json& changes) {
        json parameters = {{"MetaMode", 0},
                           {"Leagues", {{{"League", 0}, {"Cost", 0}}, {{"League", 1}, {"Cost", 10}}, {{"League", 2}, {"Cost", 50}}}},
                           {"Bosses", {{{"Type", 0}, {"CupCount", 3}, {"CurrencyReward", 500}}, {{"Type", 1}, {"CupCount", 2}}}},
                           {"CurrencyRewardByPlayerPlace", {100, 60, 40}}};
        if (changes.is_object()) parameters.update(changes);
        Write("Parameters/RewardsAndProgressionParameters", parameters);
    }
    // Levels given by league (League::None for boss levels, whose bosses are then taken in order from `bosses`).
    void UseLevels(const std::vector<League>& leagues, const std::vector<EBoss>& bosses = {}) {
        auto levels = std::make_shared<LevelsConfig>();
        size_t nextBoss = 0;
        for (League league : leagues) {
            LevelConfig entry;
            entry.league = league;
            if (league == League::None && nextBoss < bosses.size()) {
                entry.bossLevel = true;
                entry.boss = bosses[nextBoss++];
            }
            levels->m_LevelConfigs.push_back(entry);
        }
        LevelChanger::Instance().SetLevelList(levels);
    }

    PlayerProfile& Profile() { return *PlayerProfile::Current(); }

    std::filesystem::path root;
    std::filesystem::path previousRoot;
};

} // namespace Tarvo::Velorun::Testing
