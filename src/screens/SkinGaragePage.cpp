/*
 * Supplies a garage page with skins: their unlock data comes from the current profile, or null
 * without one, and every bank entry is listed in bank order.
 */
#include "src/screens/SkinGaragePage.h"

#include "src/progression/CarSkinsBank.h"
#include "src/progression/PlayerProfile.h"

namespace Tarvo::Velorun::UI {

UnlockedItemData* SkinGaragePage::ItemData() const {
    PlayerProfile* profile = PlayerProfile::Current();
    return profile ? &profile->CarSkinDatas() : nullptr;
}

void SkinGaragePage::SpawnAllItems() {
    for (const auto& item : CarSkinsBank::Instance().ItemsT())
        SpawnListedItem(item.m_ID, item.icon, item.iconColor.ToColor(), FallbackIcon);
}

} // namespace Tarvo::Velorun::UI
