#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "src/core/Action.h"
#include "src/widgets/UnlockButton.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace Tarvo::Velorun::UI {

// One offered item of a shop grid: its icon, its price and the button that buys it.
class ShopItem : public Engine::Behaviour {
public:
    // Set by the grid that spawned the item.
    Action<ShopItem*> PurchaseClicked;
    // The icon takes the sprite's own size.
    bool nativeSizeIcon = true;
    Engine::Ref<Engine::Image> iconImg;
    Engine::Ref<UnlockButton> purchaseBtn;
    std::vector<Engine::Ref<Engine::Text>> costTxts;

    static constexpr const char* PurchaseButtonPrefix = "Buy";

    int ItemID() const { return itemID; }
    // The purchase button is named after the item ("Buy" and the id), so a scripted player finds it.
    void SetItemID(int id);
    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool value);
    // Only the button; IsInteractable keeps what it was.
    void SetInteractable(bool value);

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetIconColor(Engine::Color color);
    void SetCost(int cost);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchaseClicked();

    int itemID = 0;
    bool isInteractable = true;
};

} // namespace Tarvo::Velorun::UI
