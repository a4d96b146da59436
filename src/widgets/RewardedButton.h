#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/services/EAdPlacementType.h"
#include "src/widgets/AnimatedButton.h"

#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Tarvo::Velorun::UI {

// A button that offers a rewarded advertisement and hands its outcome to the screen. It shows only
// while an advertisement for its placement is ready; screens ask again with SetLoading when they reopen.
class RewardedButton : public AnimatedButton {
public:
    // Hidden whenever the state is set.
    std::vector<Engine::Ref<Engine::GameObject>> loadingActiveObjs;
    // Shown only while an advertisement is ready.
    std::vector<Engine::Ref<Engine::GameObject>> loadingInactiveObjs;

    EAdPlacementType Place() const { return place; }

    void Init(EAdPlacementType adPlacement, Action<bool> rewardCallback);
    void SetLoading(bool isOn);
    // Whether the button offers its advertisement now.
    bool IsOffered() const { return offered; }
    void OnClick() override;

private:
    EAdPlacementType place = EAdPlacementType::Shop;
    Action<bool> onRewardCallback;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool offered = false;
};

} // namespace Tarvo::Velorun::UI
