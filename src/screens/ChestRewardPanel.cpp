/*
 * Chooses the part to show by the reward's runtime type and fills in only that part.
 */
#include "src/screens/ChestRewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/progression/CustomizationChestReward.h"
#include "src/progression/MoneyChestReward.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "src/screens/ItemIcon.h"

#include <string>

namespace Tarvo::Velorun::UI {

void ChestRewardPanel::ShowReward(const ChestReward* reward) {
    gameObject()->SetActive(true);
    // A dynamic_cast gives null for a null pointer and for another type alike, so a null reward or
    // one of neither kind turns both parts off.
    const auto* money = dynamic_cast<const MoneyChestReward*>(reward);
    const auto* item = dynamic_cast<const CustomizationChestReward*>(reward);
    if (moneyRewardObj) moneyRewardObj->gameObject()->SetActive(money != nullptr);
    if (itemRewardObj) itemRewardObj->gameObject()->SetActive(item != nullptr);
    if (money && moneyTxt) moneyTxt->SetText(std::to_string(money->Amount));
    // Both parts have been switched by now, so leaving here still hides the item part. Its icon
    // and name keep their old values until the next item.
    if (!item) return;
    ItemIcon::Show(itemImg.Get(), item->Type, item->ItemID, true);
    if (itemTxt) itemTxt->SetText(UnlockItemTypeExtensions::GetItemName(item->Type, item->ItemID));
}

void ChestRewardPanel::Hide() { gameObject()->SetActive(false); }

} // namespace Tarvo::Velorun::UI
