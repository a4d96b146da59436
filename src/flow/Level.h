#pragma once

#include "src/core/Action.h"
#include "src/level/LevelConfig.h"
#include "src/progression/ChestReward.h"
#include "src/progression/CustomizationChestReward.h"
#include "src/progression/EItemUnlockCurrencySource.h"
#include "src/progression/EUnlockableItemType.h"
#include "src/race/RaceInProgress.h"

#include <map>
#include <memory>

namespace Tarvo::Velorun {

class CameraBehaviourBase;
class CameraStaticBehaviour;
class CarPositionsTracker;

// The one race in progress: wires input, places, the gameplay screen and the camera when the player starts,
// waits for the player's finish, pays the reward once and walks the result screens, which end in the level
// transition that clears it.
class Level : public RaceInProgress {
public:
    explicit Level(const LevelConfig& levelConfig);
    ~Level() override;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // The level in progress, or null.
    static Level* Current();
    // Clears a level still current, then starts a new one on levelConfig.
    static void Start(const LevelConfig& levelConfig);

    // Ends this level; it is gone when this returns.
    void Clear();
    void ToggleCameraMode();
    // The reward table's entry for the player's place; places past the table take its last entry.
    int GetPlayerCurrencyRewardAmountInCommonRace() const;

    const LevelConfig& Config() const { return levelConfig; }
    bool IsBossRace() const { return bossRace; }
    const CarPositionsTracker* Tracker() const { return carPositionsTracker.get(); }
    bool IsCameraFirstPerson() const { return isCameraFirstPerson; }
    void SetPlayerCarPlaceInRace(int place);

    int PlayerCarPlaceInRace() const override;
    const std::map<int, int>& CarIDToCarPlaceInRaceMap() const override;
    bool IsCompleted() const override { return m_IsCompleted; }

private:
    void InstanceStart();
    void OnPlayerFinished();
    void Complete();
    void OnCameraSetupBehindPlayerCarAnimationCompleted();
    void OnLevelCompletedInBossMetaMode(bool isBossesMechanicsWasUnlockedBeforeCompletionOfLastLevel);
    // The common race's reward (saved as it is paid), then its result screen.
    void PayCommonRewardAndShowResult(bool isBossesMechanicsUnlocked);
    void ShowCommonLevelCompletedUI(bool isBossesMechanicsUnlocked);
    void ShowBossLevelCompletedUI();
    void ShowBossLevelFailedUINoReward();
    // The offer chain after a common race's result, in this order; each step shows its screen or goes
    // straight on to the next. Each step has its own file (src/flow/Level<Step>Step.cpp).
    void ShowProgressUnlockUI();
    void OnUnlockedCosmeticItemWasSkipped(EUnlockableItemType itemType, int itemID);
    void TryShowChestUnlockUI();
    void OnProgressItemAdsWatched(int itemId);
    void OnChestRewarded(std::shared_ptr<ChestReward> reward, EItemUnlockCurrencySource currencySource);
    void OnChestScreenFinished();
    void ShowUpgradeUI();
    void ShowShopUI();
    void ShowBossUnlockUI();
    void SkipBossLevel();
    // The cars offer step: where its screen hands over, and the real-time pause before the boss unlock.
    void OnShopUIFinished();
    static constexpr float ShopToBossUnlockDelay = 0.5f;
    // The transition ends every path of the screen chain, once.
    void StartLevelTransition();
    // Null without the player's car or the level's road.
    CameraBehaviourBase* FollowBehaviour(bool firstPerson);
    // A screen's callback that runs the step only while this level is still the one in progress.
    template <class... Args>
    Action<Args...> Later(void (Level::*step)(Args...)) {
        return [token = std::weak_ptr<Level*>(self), step](Args... args) {
            if (const auto level = token.lock()) ((*level)->*step)(args...);
        };
    }

    LevelConfig levelConfig;
    // Raced against the due boss: decided when the race starts, as the boss progress then says.
    bool bossRace = false;
    std::unique_ptr<CarPositionsTracker> carPositionsTracker;
    std::unique_ptr<CameraStaticBehaviour> startScreenPose;
    // Third person, then first person; made once, since a running blend may still point at either.
    std::unique_ptr<CameraBehaviourBase> followBehaviours[2];
    // What the screens' callbacks hold: expires with the level.
    std::shared_ptr<Level*> self;
    bool m_IsCompleted = false;
    bool rewardPaid = false;
    bool transitionStarted = false;
    bool bossJustUnlocked = false;
    bool isCameraFirstPerson = false;
    bool subscribed = false;

    // The unlock-progress and chest steps: the kind the bar's item is of, and the chest's featured item,
    // passed over when the chest screen closes without it having been taken.
    EUnlockableItemType progressItemType = EUnlockableItemType::Car;
    std::shared_ptr<CustomizationChestReward> chestFeaturedReward;
    bool chestItemReceived = false;
    // The upgrade step (src/flow/LevelUpgradeStep.cpp): the car its screen shows and where its finish leads.
    void OnUpgradeUIFinished();
    int upgradeCarId = 0;
};

} // namespace Tarvo::Velorun
