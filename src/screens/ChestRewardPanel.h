#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/progression/ChestReward.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}

namespace Tarvo::Velorun::UI {

// What the chest opened last gave: coins, or an item with its icon and name.
class ChestRewardPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> itemImg;
    Engine::Ref<Engine::Text> moneyTxt;
    Engine::Ref<Engine::Text> itemTxt;
    Engine::Ref<Engine::RectTransform> moneyRewardObj;
    Engine::Ref<Engine::RectTransform> itemRewardObj;

    // Shows the panel with the part for the reward's kind; a null reward shows neither part.
    void ShowReward(const ChestReward* reward);
    void Hide();
};

} // namespace Tarvo::Velorun::UI
