#pragma once

#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/core/GameEvent.h"
#include "src/progression/EUnlockableItemType.h"
#include "src/screens/UnlockProgressBar.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/RewardedButton.h"

#include <memory>

namespace Engine {
class Image;
class RectTransform;
class Text;
}

namespace Tarvo::Velorun::UI {

// The bar toward the next unlockable item fills from the old to the new progress. Continue below 100 %
// finishes; at 100 % it opens the claim stage, where a watched advertisement earns the item and refusing
// passes it over. The screen finishes once per showing, however often its buttons or the advertisement
// report.
class UnlockProgressScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        EUnlockableItemType itemType = EUnlockableItemType::Car;
        int itemId = 0;
        float startProgress = 0.0f;
        float finishProgress = 0.0f;
        Action<int> AdsWatched;
        Action<EUnlockableItemType, int> unlockedItemWasSkipped;
        Action<> finish;
    };

    // The filling stage and the claim stage.
    Engine::Ref<Engine::RectTransform> progressPanel;
    Engine::Ref<Engine::RectTransform> unlockPanel;
    Engine::Ref<UnlockProgressBar> progressBar;
    Engine::Ref<Engine::Image> rewardItemIcon;
    Engine::Ref<Engine::Text> rewardItemTxt;
    Engine::Ref<AnimatedButton> continueBtn;
    Engine::Ref<AnimatedButton> refuseBtn;
    Engine::Ref<RewardedButton> recieveBtn;
    // Raised when the claim stage opens.
    Events::GameEvent<> onUnlock;

    void InitInternal() override;
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void ShowedCallback() override;

    // Continue: the claim stage at 100 %, else the finish.
    void SetFinish();
    void PlayUnlock();
    void NoThanks();
    void OnRewardedAdWasViewed(bool received);

    bool IsInClaimStage() const;

private:
    // Runs the level's finish the first time only.
    void FinishOnce();

    std::shared_ptr<Parameters> windowParameters;
    bool finished = false;
};

} // namespace Tarvo::Velorun::UI
