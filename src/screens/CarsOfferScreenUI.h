#pragma once

#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/screens/ShopGridList.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCurrencyIndicator.h"
#include "src/widgets/RewardedButton.h"

#include <memory>
#include <vector>

namespace Engine {
class Text;
}

namespace Tarvo::Velorun {
class RenderSceneLoader;
}

namespace Tarvo::Velorun::UI {

// Offers locked cars for coins in front of a showroom of them. Buying one presents it in the car unlock
// window, whose closing ends the offer; a rewarded advertisement pays coins, at most maxRewardedUseCount
// times a showing; skip ends the offer. It ends once per showing, whatever asks.
class CarsOfferScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        std::vector<int> offeredCars;
        Action<> onFinish;
    };

    static constexpr const char* FallbackCarIcon = "UI/Sprites/IconCar";
    // Coins flown to the counter for one rewarded advertisement.
    static constexpr int RewardCoinsFlown = 30;
    static constexpr float RewardCountSeconds = 1.0f;

    Engine::Ref<AnimatedButton> skipBtn;
    Engine::Ref<Engine::Text> rewardCurrencyTxt;
    Engine::Ref<RewardedButton> rewardBtn;
    Engine::Ref<PlayerCurrencyIndicator> currencyIndicator;
    Engine::Ref<CurrencyAnimator> rewardAnimator;
    // Loads a ShopRenderScene.
    Engine::Ref<RenderSceneLoader> shopSceneLoader;
    Engine::Ref<ShopGridList> gridList;
    int maxRewardedUseCount = 2;

    int CurrentRewardedUseCount() const { return currentRewardedUseCount; }

    void InitInternal() override;
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void ShowedCallback() override;
    void HiddenCallback() override;
    void RefreshAll();
    void RefreshCurrency(int amount);
    void OnItemPurchaseClicked(int id);
    void ShowUnlockCar(int carId, Action<> onFinish);
    void OnRewardedAdWasViewed(bool rewarded);
    void Finish();

private:
    void SetShowroomRender(bool enabled) const;
    void RefreshRewardButton() const;

    std::shared_ptr<Parameters> windowParameters;
    int currentRewardedUseCount = 0;
    // A car was bought this showing: the offer ends when its presentation closes.
    bool purchased = false;
    bool finished = false;
};

} // namespace Tarvo::Velorun::UI
