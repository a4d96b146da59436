#pragma once

#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/screens/RoadmapLeagueList.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"

#include <memory>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// The road map of leagues: scrolls to the current league once shown and plays the unlock of a league the
// player has not seen yet. Opened from the start screen it returns on its back button; as a popup any tap
// closes it. Opening it marks every unlocked league as seen.
class RoadmapScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        bool popupMode = false;
        int currentLeagueIndex = 0;
        int maxViewedLeagueIndex = 0;
        int maxUnlockedLeagueIndex = 0;
        Action<> onFinish;
    };

    static constexpr float ScrollDuration = 1.0f;

    Engine::Ref<AnimatedButton> backBtn;
    Engine::Ref<Engine::RectTransform> tapToContinue;
    Engine::Ref<AnimatedButton> scrollToCurrentBtn;
    Engine::Ref<RoadmapLeagueList> roadmapList;
    Engine::Ref<Engine::RectTransform> tutor;

    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void ShowedCallback() override;
    void Finish();
    void OnSrollClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlayPendingUnlock();

    bool clicked = false;
    // A league unlocked but not seen waits for the scroll to reach the current league.
    bool unlockPending = false;
    std::shared_ptr<Parameters> windowParameters;
};

} // namespace Tarvo::Velorun::UI
