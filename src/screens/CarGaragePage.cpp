/*
 * Gives the garage page its car data from the current profile, or null without a profile, and
 * lists one entry per car in the bank, in bank order.
 */
#include "src/screens/CarGaragePage.h"

#include "src/progression/CarBank.h"
#include "src/progression/PlayerProfile.h"

namespace Tarvo::Velorun::UI {

UnlockedItemData* CarGaragePage::ItemData() const {
    PlayerProfile* profile = PlayerProfile::Current();
    return profile ? &profile->CarDatas() : nullptr;
}

void CarGaragePage::SpawnAllItems() {
    for (const auto& item : CarBank::Instance().ItemsT())
        SpawnListedItem(item.m_ID, item.BaseTier().icon, item.BaseTier().iconColor.ToColor(), FallbackIcon);
}

} // namespace Tarvo::Velorun::UI
