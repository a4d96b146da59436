#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/core/Action.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/BossUnlockProgressBar.h"
#include "src/widgets/OnPointerDownEventResender.h"

#include <memory>

namespace Engine {
class RectTransform;
class Text;
}

namespace Tarvo::Velorun::UI {

// The screen between races: a touch anywhere starts the race, round buttons lead to the garage, the road
// map and the settings, marks point at what is new, and in the boss meta mode a bar counts the cups
// still missing before the next boss race.
class StartScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        // What the start touch does.
        Action<> onReady;
    };

    static constexpr float MapNewIndicatorRefreshDelay = 0.05f;

    Engine::Ref<OnPointerDownEventResender> startGameButton;
    Engine::Ref<AnimatedButton> shopButton;
    Engine::Ref<AnimatedButton> roadmapButton;
    Engine::Ref<AnimatedButton> settingsButton;
    Engine::Ref<Engine::RectTransform> shopNewIndicator;
    Engine::Ref<Engine::RectTransform> mapNewIndicator;
    Engine::Ref<BossUnlockProgressBar> bossProgress;
    // Filled with the number of the level about to be raced.
    Engine::Ref<Engine::Text> levelNumberLabel;

    void InitInternal() override;
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void RefreshMapNewIndicator();
    // Reports onReady once per showing, and only once the window is fully shown: a double tap starts
    // one race.
    void StartGameButtonClicked();
    // Opens the garage in place of this one.
    void ShopButtonClicked();
    // Opens the settings screen in place of this one.
    void SettingsButtonClicked();
    // Opens the road map of leagues in place of this one; its finish comes back here.
    void RoadmapButtonClicked();

protected:
    void OnDestroy() override;

private:
    void OnPlayerExperienceAmountChanged(int experience);
    Engine::Routine RefreshMapNewIndicatorLater();
    void RefreshLevelNumber();
    void RefreshBossProgress();

    std::shared_ptr<Parameters> windowParameters;
    bool readyReported = false;
    bool subscribed = false;
};

} // namespace Tarvo::Velorun::UI
