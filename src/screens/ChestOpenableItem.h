#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/core/GameEvent.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/RewardedButton.h"

#include <string_view>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// One chest of the chest screen: closed with a free or an advertisement open button, or opened.
class ChestOpenableItem : public Engine::Behaviour {
public:
    // A chest on an object of this name is always there; any other is there only while the channel has
    // the chests' advertisement ready, since it can be opened only by one.
    static constexpr std::string_view AlwaysShownName = "ChestItem";

    Engine::Ref<AnimatedButton> openFreeBtn;
    Engine::Ref<RewardedButton> openAdsBtn;
    Engine::Ref<Engine::RectTransform> closedState;
    Engine::Ref<Engine::RectTransform> openedState;
    Events::GameEvent<> opened;

    void Awake() override;

    bool IsOpened() const { return isOpened; }
    void SetOpened(bool value);
    // Which open button a closed chest shows; an opened chest shows neither.
    void SetAdsMode(bool adsOnly);
    // Asks the screen to open it; an opened chest asks nothing.
    void OpenChest(bool isOpenedUsingAd);
    void SetOpenCallback(Action<ChestOpenableItem*, bool> callback) { openCallback = std::move(callback); }

private:
    void OpenFree() { OpenChest(false); }
    void OnAdWatched(bool rewarded);

    Action<ChestOpenableItem*, bool> openCallback;
    bool isOpened = false;
    bool adsOnly = false;
};

} // namespace Tarvo::Velorun::UI
