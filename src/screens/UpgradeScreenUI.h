#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/core/Action.h"
#include "src/progression/CarUpgradePrize.h"
#include "src/progression/Spec.h"
#include "src/ui/UIAnimatedWindowBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}

namespace Tarvo::Velorun {
class PitStopRenderScene;
class RenderSceneLoader;
}

namespace Tarvo::Velorun::UI {

class AnimatedButton;
class CurrencyAnimator;
class PlayerCurrencyIndicator;
class PlayerExperienceIndicator;
class ProgressStickBar;
class RectProgressBar;
class RewardedButton;

namespace UpgradeScreen {
class PrizeBuble;
class SpecUpgradePanel;
class UpgradePrizePanel;
}

// A car standing in the pit stop, its three stats to buy level by level, the row of all its levels toward
// the next tier with the prizes on the way, and a rewarded advertisement for coins (at most
// maxRewardedUseCount per opening). A tier step hides the window while the pit stop swaps the car. It
// closes by its close button or once the car is fully upgraded, and hands over through onFinish.
class UpgradeScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        int carId = 0;
        Action<> onFinish;
    };

    struct SpecViewsPair {
        Velorun::Spec Spec = Velorun::Spec::Handling;
        Engine::Ref<UpgradeScreen::SpecUpgradePanel> Panel;
        Engine::Ref<RectProgressBar> ValueBar;
        Engine::Ref<Engine::Text> ValueText;
        Engine::Ref<Engine::RectTransform> ValueDeltaHolder;
        Engine::Ref<Engine::Text> ValueDeltaText;
        std::string ValueFormat = "{0}";
        std::string ValueDeltaFormat = "+{0}";
    };

    static constexpr int RewardedCoinsFlown = 30;
    // Seconds the counters take to count a reward up, and the stat bars to move.
    static constexpr float CountDuration = 1.0f;
    // Shown for a tier number past the last.
    static constexpr const char* MaxTierText = "最大";

    Engine::Ref<RenderSceneLoader> pitStopSceneLoader;
    // The pit-stop picture. It stands outside the window, behind it, so it stays in view while the window
    // hides for a tier step; it is shown from the opening until the window closes.
    Engine::Ref<Engine::GameObject> pitStopView;
    Engine::Ref<AnimatedButton> closeBtn;
    Engine::Ref<Engine::Text> carTxt;
    Engine::Ref<UpgradeScreen::UpgradePrizePanel> prizePanel;
    Engine::Ref<ProgressStickBar> carProgress;
    Engine::Ref<PlayerExperienceIndicator> xpIndicator;
    Engine::Ref<PlayerCurrencyIndicator> currencyIndicator;
    Engine::Ref<Engine::Text> rewardCurrencyTxt;
    Engine::Ref<RewardedButton> rewardBtn;
    Engine::Ref<CurrencyAnimator> xpAnimator;
    Engine::Ref<CurrencyAnimator> rewardAnimator;
    int maxRewardedUseCount = 2;
    std::vector<Engine::Ref<Engine::Text>> currentCarTierTxt;
    std::vector<Engine::Ref<Engine::Text>> nextCarTierTxt;
    std::vector<SpecViewsPair> specPanelPairs;
    // Opens the road-map popup for a league just unlocked and calls back once it is closed; unset, the
    // controller's ShowLeagueUnlockPopup does.
    Action<Action<>> showLeagueUnlockPopup;

    void InitInternal() override;
    // With parameters: a fresh opening (the advertisement count starts again). Without: the window comes
    // back after a tier step as it was.
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void ShowedCallback() override;
    void HiddenCallback() override;
    void OnDestroy() override;

    // Once per opening.
    void Finish();
    void RefreshCurrency(int amount);
    void RefreshAll();
    void RefreshCarObject();
    void RefreshCarName();
    void RefreshCarTier();
    void RefreshCarTierProgress();
    void RefreshCarUpgradePrizes();
    void RefreshSpecValues();
    void RefreshSpecPanels();
    void OnRewardedAdWasViewed(bool rewardedWasFullyViewed);
    void OnCarTierReplace();
    void OnCarTierFinish();

    // Buys the next level of the stat and plays what it brings; a stat at its last level is not for sale.
    Engine::Routine UpgradeRoutine(Velorun::Spec spec);
    // Experience of a prize already paid flies from its bubble to the counter; a league that the profile
    // unlocked beyond leagueIndexBefore is then shown and waited for.
    Engine::Routine ExperienceRoutine(CarUpgradePrize prize, Engine::Ref<UpgradeScreen::PrizeBuble> bubble,
                                      int leagueIndexBefore);

    int CarId() const;
    int CurrentRewardedUseCount() const { return currentRewardedUseCount; }
    bool HasFinished() const { return hasFinished; }

private:
    PitStopRenderScene* PitStop() const;
    void EnablePitStopRendering();
    const SpecViewsPair* PairOf(Velorun::Spec spec) const;
    void SubscribeCurrency(bool on);

    bool isAdOfferWasPresented = false;
    std::shared_ptr<Parameters> windowParameters;
    int currentRewardedUseCount = 0;
    bool hasFinished = false;
    bool currencySubscribed = false;
};

} // namespace Tarvo::Velorun::UI
