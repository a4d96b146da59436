/*
 * Shows one item's icon and price and passes a tap on its button, together with the item itself,
 * to whoever set PurchaseClicked.
 */
#include "src/screens/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tarvo::Velorun::UI {

void ShopItem::SetItemID(int id) {
    itemID = id;
    if (purchaseBtn) purchaseBtn->gameObject()->SetName(PurchaseButtonPrefix + std::to_string(id));
}

void ShopItem::SetIsInteractable(bool value) {
    // The flag tells what was last set here, not the button's state: after SetInteractable(false)
    // alone it is still true, and a call with true changes nothing.
    if (value == isInteractable) return;
    isInteractable = value;
    SetInteractable(value);
}

void ShopItem::SetInteractable(bool value) {
    if (purchaseBtn) purchaseBtn->SetInteractable(value);
}

void ShopItem::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (!iconImg) return;
    // The size is read before the sprite is moved away below; a null sprite leaves the size as it
    // was.
    if (nativeSizeIcon && sprite) iconImg->rectTransform()->SetSizeDelta({sprite->rect().width, sprite->rect().height});
    iconImg->SetSprite(std::move(sprite));
}

void ShopItem::SetIconColor(Engine::Color color) {
    if (iconImg) iconImg->SetColor(color);
}

void ShopItem::SetCost(int cost) {
    for (const auto& label : costTxts)
        if (label) label->SetText(std::to_string(cost));
}

void ShopItem::OnEnable() {
    // Paired with OnDisable, so an item switched off and on again reports a tap once.
    if (purchaseBtn) purchaseBtn->Clicked.Subscribe(Action<>(this, &ShopItem::OnPurchaseClicked));
}

void ShopItem::OnDisable() {
    if (purchaseBtn) purchaseBtn->Clicked.Unsubscribe(Action<>(this, &ShopItem::OnPurchaseClicked));
}

void ShopItem::OnPurchaseClicked() {
    if (PurchaseClicked) PurchaseClicked(this);
}

} // namespace Tarvo::Velorun::UI
