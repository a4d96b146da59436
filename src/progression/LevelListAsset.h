/*
 * Keeps the level entries read from JSON and answers questions about them by index through the
 * LevelListView interface, so level selection need not know where the list came from.
 */
#pragma once

#include "engine/resources/Asset.h"
#include "src/progression/LevelListEntry.h"
#include "src/progression/LevelListView.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// The level list read from the release level configuration, keeping only what level selection needs.
class LevelListAsset : public Engine::DataAsset, public LevelListView {
public:
    static constexpr const char* Path = "LevelConfigs/RELEASE_LevelsConfig";

    std::vector<LevelListEntry> m_LevelConfigs;

    template <class F>
    void DescribeFields(F& f) {
        // The string is the key looked up in the JSON document, so it has to match the key used
        // there.
        f("m_LevelConfigs", m_LevelConfigs);
    }

    int LevelsCount() const override { return static_cast<int>(m_LevelConfigs.size()); }
    League GetLeague(int levelIndex) const override { return Entry(levelIndex).league; }
    bool IsBossLevel(int levelIndex) const override { return Entry(levelIndex).bossLevel; }
    EBoss GetBoss(int levelIndex) const override { return Entry(levelIndex).boss; }
    std::string GetLevelName(int levelIndex) const override { return Entry(levelIndex).levelPrefabName; }

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

private:
    // An index outside the list throws std::out_of_range; -1 does too, because the cast turns it
    // into a huge unsigned value.
    const LevelListEntry& Entry(int levelIndex) const { return m_LevelConfigs.at(static_cast<size_t>(levelIndex)); }
};

} // namespace Tarvo::Velorun
