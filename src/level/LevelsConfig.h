/*
 * Holds the level list and answers questions about a level by its index. The LevelListView
 * overrides and IsTutorialLevel all go through GetLevelConfigByIndex, so they share its
 * precondition. Instance gives read-only access to the shared list.
 */
#pragma once

#include "src/level/LevelConfig.h"
#include "src/level/LevelListView.h"

#include "engine/resources/Asset.h"

#include <vector>

namespace Tarvo::Velorun {

// The ordered level list; a level's index here is its index everywhere in the game.
class LevelsConfig : public Engine::DataAsset, public LevelListView {
public:
    static constexpr const char* DefaultLevesConfigFile = "RELEASE_LevelsConfig";
    // Ends in the same name as DefaultLevesConfigFile, so the two must be changed together.
    static constexpr const char* ResourcePath = "LevelConfigs/RELEASE_LevelsConfig";

    // The loaded list; empty (with an error logged) when it cannot be loaded.
    static const LevelsConfig& Instance();

    // Order matters: inserting or moving an entry changes the index of the levels after it.
    std::vector<LevelConfig> m_LevelConfigs;

    int LevelsCount() const override { return static_cast<int>(m_LevelConfigs.size()); }
    League GetLeague(int levelIndex) const override { return GetLevelConfigByIndex(levelIndex).league; }
    bool IsBossLevel(int levelIndex) const override { return GetLevelConfigByIndex(levelIndex).bossLevel; }
    EBoss GetBoss(int levelIndex) const override { return GetLevelConfigByIndex(levelIndex).boss; }
    // This is the prefab name of the level's content.
    std::string GetLevelName(int levelIndex) const override { return GetLevelConfigByIndex(levelIndex).levelPrefabName; }
    const std::vector<LevelConfig>& LevelConfigs() const { return m_LevelConfigs; }
    // The index is not checked and must be from 0 to LevelsCount() - 1; an empty list has no valid
    // index.
    const LevelConfig& GetLevelConfigByIndex(int index) const { return m_LevelConfigs[static_cast<size_t>(index)]; }
    bool IsTutorialLevel(int index) const { return GetLevelConfigByIndex(index).isTutorialLevel; }

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    // The quoted name is the field's key and is separate from the member's name, so renaming the
    // member need not change the key.
    template <class F>
    void DescribeFields(F& f) {
        f("m_LevelConfigs", m_LevelConfigs);
    }
};

} // namespace Tarvo::Velorun
