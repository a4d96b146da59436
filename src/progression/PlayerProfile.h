/*
 * Holds the player's progress as one record that is saved and loaded whole. DescribeFields lists
 * what is stored, while the accessors hand out values or direct references to the parts. One
 * profile is current at a time, reached through Current after Load or CreateNew. The currency,
 * experience, level completion and tutorial methods save by themselves; plain setters and changes
 * made through references need a Save from the caller.
 */
#pragma once

#include "src/progression/BossGameData.h"
#include "src/progression/CarUpgradeGameData.h"
#include "src/progression/ChestUnlockGameData.h"
#include "src/progression/ECurrencyIncomeSource.h"
#include "src/progression/ECurrencyOutcomeSource.h"
#include "src/progression/EExperienceIncomeSource.h"
#include "src/progression/ETutorialType.h"
#include "src/progression/LeagueGameData.h"
#include "src/progression/LevelProgressLeagueGameData.h"
#include "src/progression/ProgressUnlockGameData.h"
#include "src/progression/UnlockableItemsUnlockPriorityOverridesData.h"
#include "src/progression/UnlockedItemData.h"

#include <vector>

namespace Tarvo::Velorun {

// Everything the player has earned, stored as the "PlayerProfile" document. Whoever changes it saves it.
class PlayerProfile {
public:
    // Compared with savedDataVersion on load; a stored number above it makes Load keep a copy of
    // the original text.
    static constexpr int CurrentVersion = 0;
    // Key of the stored document, and also the prefix of the key under which a newer version's
    // text is kept.
    static constexpr const char* PrefsKey = "PlayerProfile";

    UnlockedItemData carDatas;
    UnlockedItemData carTireDatas;
    UnlockedItemData carSkinDatas;
    UnlockedItemData carNeonDatas;
    Velorun::UnlockableItemsUnlockPriorityOverridesData unlockableItemsUnlockPriorityOverridesData;
    CarUpgradeGameData carUpgradeData;
    ProgressUnlockGameData unlockProgress;
    ChestUnlockGameData unlockChest;
    LeagueGameData leagueData;
    BossGameData bossData;
    LevelProgressLeagueGameData m_levelProgressLeagueData;
    // Index into the level list, chosen ahead by LevelChanger. The list can change between runs,
    // so LevelChanger::EnsureInited checks the range before use.
    int m_CurrentLevelIndex = 0;
    int m_CupsAmount = 0;
    // Successful finishes across all leagues; unlike the count in the league progress, entering a
    // league does not reset it.
    int m_PlayedLevelsCount = 0;
    int m_CurrencyAmount = 0;
    int m_ExperienceAmount = 0;
    // Holds each type at most once, as OnTutorialShowed skips those already present.
    std::vector<ETutorialType> completedTutorials;
    int savedDataVersion = 0;

    // The strings are the keys of the stored document, so renaming one cuts the field off from
    // saves already written. A new field must be listed here to be stored.
    template <class F>
    void DescribeFields(F& f) {
        f("carDatas", carDatas);
        f("carTireDatas", carTireDatas);
        f("carSkinDatas", carSkinDatas);
        f("carNeonDatas", carNeonDatas);
        f("unlockableItemsUnlockPriorityOverridesData", unlockableItemsUnlockPriorityOverridesData);
        f("carUpgradeData", carUpgradeData);
        f("unlockProgress", unlockProgress);
        f("unlockChest", unlockChest);
        f("leagueData", leagueData);
        f("bossData", bossData);
        f("m_levelProgressLeagueData", m_levelProgressLeagueData);
        f("m_CurrentLevelIndex", m_CurrentLevelIndex);
        f("m_CupsAmount", m_CupsAmount);
        f("m_PlayedLevelsCount", m_PlayedLevelsCount);
        f("m_CurrencyAmount", m_CurrencyAmount);
        f("m_ExperienceAmount", m_ExperienceAmount);
        f("completedTutorials", completedTutorials);
        f("savedDataVersion", savedDataVersion);
    }

    PlayerProfile() = default;
    ~PlayerProfile();
    // Copying is barred because the ads subscription is bound to this object's address; a copied
    // flag would claim a subscription the copy does not have.
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    // Null before Load.
    static PlayerProfile* Current();
    // Keeps a profile that is already current; otherwise reads the stored one, or creates a
    // default if none can be loaded.
    static void Load();
    // A default profile becomes current; nothing is written until the next Save.
    static void CreateNew();
    // Writes the current profile.
    void Save();

    int CurrentLevelIndex() const { return m_CurrentLevelIndex; }
    // Neither checks the range nor saves; LevelChanger sees to both.
    void SetCurrentLevelIndex(int index) { m_CurrentLevelIndex = index; }
    int CupsAmount() const { return m_CupsAmount; }
    void SetCupsAmount(int cups) { m_CupsAmount = cups; }
    int PlayedLevelsCount() const { return m_PlayedLevelsCount; }
    int CurrencyAmount() const { return m_CurrencyAmount; }
    int ExperienceAmount() const { return m_ExperienceAmount; }
    int SelectedCarID() const { return carDatas.selectedId; }
    bool AnyNewShopItem() const;

    // These accessors return the stored parts themselves, so changes take effect at once but reach
    // storage only with the next Save.
    UnlockedItemData& CarDatas() { return carDatas; }
    UnlockedItemData& CarTireDatas() { return carTireDatas; }
    UnlockedItemData& CarSkinDatas() { return carSkinDatas; }
    UnlockedItemData& CarNeonDatas() { return carNeonDatas; }
    Velorun::UnlockableItemsUnlockPriorityOverridesData& UnlockableItemsUnlockPriorityOverridesData() {
        return unlockableItemsUnlockPriorityOverridesData;
    }
    CarUpgradeGameData& CarUpgradeData() { return carUpgradeData; }
    ProgressUnlockGameData& UnlockProgress() { return unlockProgress; }
    ChestUnlockGameData& UnlockChest() { return unlockChest; }
    LeagueGameData& LeagueData() { return leagueData; }
    BossGameData& BossData() { return bossData; }
    LevelProgressLeagueGameData& LevelProgressLeagueData() { return m_levelProgressLeagueData; }

    // Refuse amounts of 0 or less (and overdrafts) with false, no event and no save. Gains stop at the
    // largest int instead of overflowing.
    bool AddCurrency(int amount, ECurrencyIncomeSource incomeSource);
    // With a balance of 30, spending 30 succeeds and leaves 0, while 31 is refused and changes
    // nothing.
    bool SpendCurrency(int amount, ECurrencyOutcomeSource outcomeSource);
    // Also tries to unlock the next league, so one call may change league data as well as
    // experience.
    bool AddExperience(int amount, EExperienceIncomeSource incomeSource);

    void OnLevelStart(int levelIndex);
    // Expects the index of the level just finished, so call it before the next level is chosen.
    void OnLevelCompleted(int levelIndex);
    bool IsTutorialCompleted(ETutorialType type) const;
    void OnTutorialShowed(ETutorialType type);

    // Run on every profile that becomes current, whether loaded or new: it patches the version,
    // validates the priority overrides and subscribes to the ads event.
    void EnsureAllDataInitialized();
    void Patch();

private:
    void OnAdsDisabled();
    void SubscribeToAdsDisabled();
    void UnsubscribeFromAdsDisabled();

    bool m_IsAdsDisabled = false;
    // Makes subscribing and unsubscribing repeatable: a second call of either does nothing.
    bool subscribedToAdsDisabled = false;
};

} // namespace Tarvo::Velorun
