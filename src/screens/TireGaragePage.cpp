/*
 * Supplies a garage page with tires: their unlock data comes from the current profile, or null
 * without one, and every bank entry is listed in bank order.
 */
#include "src/screens/TireGaragePage.h"

#include "src/progression/CarTiresBank.h"
#include "src/progression/PlayerProfile.h"

namespace Tarvo::Velorun::UI {

UnlockedItemData* TireGaragePage::ItemData() const {
    PlayerProfile* profile = PlayerProfile::Current();
    return profile ? &profile->CarTireDatas() : nullptr;
}

void TireGaragePage::SpawnAllItems() {
    for (const auto& item : CarTiresBank::Instance().ItemsT())
        SpawnListedItem(item.m_ID, item.icon, item.iconColor.ToColor(), FallbackIcon);
}

} // namespace Tarvo::Velorun::UI
