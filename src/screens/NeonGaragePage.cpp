/*
 * Feeds a garage page with neons: the player's unlock data for them and one listed item per entry
 * of the neon bank.
 */
#include "src/screens/NeonGaragePage.h"

#include "src/progression/CarNeonsBank.h"
#include "src/progression/PlayerProfile.h"

namespace Tarvo::Velorun::UI {

UnlockedItemData* NeonGaragePage::ItemData() const {
    // Null while there is no current profile, so callers must check.
    PlayerProfile* profile = PlayerProfile::Current();
    return profile ? &profile->CarNeonDatas() : nullptr;
}

void NeonGaragePage::SpawnAllItems() {
    for (const auto& item : CarNeonsBank::Instance().ItemsT())
        SpawnListedItem(item.m_ID, item.icon, item.iconColor.ToColor(), FallbackIcon);
}

} // namespace Tarvo::Velorun::UI
