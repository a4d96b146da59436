#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/core/Action.h"
#include "src/core/GameEvent.h"
#include "src/localization/LocalizedText.h"
#include "src/ui/UIAnimatedWindowBase.h"

#include <memory>
#include <string>

namespace Engine {
class RectTransform;
class Text;
}

namespace Tarvo::Velorun::UI {

class AnimatedButton;
class BossUnlockProgressBar;
class CurrencyAnimator;
class PlayerCupPanel;
class PlayerCurrencyIndicator;

// After an ordinary race won or placed: the place cup and the reward the level has already credited.
// The next button flies the coins to the counter while it counts up, then (a winner with bosses unlocked)
// a cup to the boss bar, then hands over through onFinish. The window does not hide itself.
class LevelCompletedUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        // 1 is the winner.
        int placeInRace = 0;
        // The boss mechanic is unlocked.
        bool bossActive = false;
        // Cups toward the boss, a cup won in this race included.
        int bossCupCount = 0;
        int totalCurrencyWithReward = 0;
        int currencyReward = 0;
        // Shown as text only.
        int currencyAdsMultiplier = 0;
        Action<> onFinish;
    };

    static constexpr float CupDuration = 1.0f;

    Localization::LocalizedText currencyRewardTextFormat{"level_completed_reward", "Reward: {0}"};
    std::string rewardMultiplierTextFormat = "x{0}";
    Engine::Ref<AnimatedButton> nextButton;
    Engine::Ref<Engine::RectTransform> rewardPanel;
    Engine::Ref<PlayerCurrencyIndicator> currencyIndicator;
    Engine::Ref<Engine::Text> currencyRewardLabel;
    Engine::Ref<Engine::Text> rewardMultiplierLabel;
    Engine::Ref<PlayerCupPanel> playerCup;
    Engine::Ref<CurrencyAnimator> currencyAnimator;
    Engine::Ref<CurrencyAnimator> cupAnimator;
    Engine::Ref<BossUnlockProgressBar> bossProgress;
    // Effects bound by the scene: the window shown, the cup arrived.
    Events::GameEvent<> onShowEffect;
    Events::GameEvent<> onCupEffect;

    void InitInternal() override;
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    // The reward sequence from the press on; once per show.
    void Finish();

private:
    Engine::Routine RewardSequence(std::shared_ptr<Parameters> parameters);
    void ShowBossProgress(int cups);

    std::shared_ptr<Parameters> windowParameters;
    int currentCurrency = 0;
    bool finishStarted = false;
};

} // namespace Tarvo::Velorun::UI
