#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/core/Action.h"
#include "src/core/GameEvent.h"
#include "src/progression/ChestReward.h"
#include "src/progression/EItemUnlockCurrencySource.h"
#include "src/progression/EUnlockableItemType.h"
#include "src/screens/ChestOpenableItem.h"
#include "src/screens/ChestRewardPanel.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
}

namespace Tarvo::Velorun::UI {

// A row of chests under the grand prize. The first chest opened is free, every further one costs an
// advertisement; each opened chest gives the next reward of the list. The screen finishes a moment after
// the last chest opens, or when the player loses the rest, once per showing.
class UnlockChestScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        // The grand prize.
        EUnlockableItemType itemType = EUnlockableItemType::Car;
        int itemId = 0;
        std::vector<std::shared_ptr<ChestReward>> rewardList;
        Action<std::shared_ptr<ChestReward>, EItemUnlockCurrencySource> onRewarded;
        Action<> onFinish;
    };

    struct ItemTypeGrandPrizePair {
        EUnlockableItemType Type = EUnlockableItemType::Car;
        Engine::Ref<Engine::Image> PrizeImg;
    };

    float finishDelay = 0.5f;
    Engine::Ref<ChestRewardPanel> rewardPanel;
    Engine::Ref<AnimatedButton> loseItBtn;
    std::vector<Engine::Ref<ChestOpenableItem>> chests;
    std::vector<ItemTypeGrandPrizePair> typeToPrizePairs;
    // Raised when a chest opens.
    Events::GameEvent<> onUnlock;

    int CurentRewardIndex() const { return curentRewardIndex; }

    void InitInternal() override;
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;

    void OnChestOpenClick(ChestOpenableItem* chest, bool isOpenedUsingAd);
    void UnlockChest(ChestOpenableItem* chest, EItemUnlockCurrencySource currencyTypeUsedToUnlock);
    // Runs the level's finish the first time only.
    void Finish();

private:
    bool AllChestsOpened() const;

    std::shared_ptr<Parameters> windowParameters;
    Engine::Coroutine pendingFinish;
    int curentRewardIndex = 0;
    bool isRewardedAdsOfferPresented = false;
    bool finished = false;
};

} // namespace Tarvo::Velorun::UI
