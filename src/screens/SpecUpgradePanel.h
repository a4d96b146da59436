#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/core/GameEvent.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/ProgressStickBar.h"

#include <cstdint>
#include <vector>

namespace Engine {
class RectTransform;
class Text;
}

namespace Tarvo::Velorun::UI::UpgradeScreen {

// One stat of the upgrade screen (handling, top speed or acceleration): its levels as a row of cells, the
// price and the buy button. Each state has its own objects, visible exactly in that state (the price lives under the two buyable states).
class SpecUpgradePanel : public Engine::Behaviour {
public:
    enum class State : int32_t { Inactive = 0, Active = 1, Max = 2 };

    Engine::Ref<ProgressStickBar> progressBar;
    std::vector<Engine::Ref<AnimatedButton>> unlockBtns;
    std::vector<Engine::Ref<Engine::Text>> costTxts;
    std::vector<Engine::Ref<Engine::RectTransform>> inactiveState;
    std::vector<Engine::Ref<Engine::RectTransform>> activeState;
    std::vector<Engine::Ref<Engine::RectTransform>> maxState;
    // Bound by the scene to the panel's upgrade effect.
    Events::GameEvent<> onUpgrade;

    ProgressStickBar* Bar() const { return progressBar.Get(); }
    State CurrentState() const { return state; }
    bool HasClickCallback() const { return static_cast<bool>(clickCallback); }

    void OnClick();
    // Null leaves the buttons inert.
    void SetOnUnlockClick(Action<> callback) { clickCallback = std::move(callback); }
    void SetProgress(int current, int max);
    void SetCost(int cost);
    void SetState(State value);
    void PlayUpgrade() { onUpgrade.Invoke(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Action<> clickCallback;
    State state = State::Inactive;
};

} // namespace Tarvo::Velorun::UI::UpgradeScreen
