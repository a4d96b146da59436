/*
 * Resolves a set of catalogue ids into the objects a configurator is dressed with, and reads such
 * a set from the current profile. Lookup and dressing are two separate phases: no configurator
 * call is made until every id has been found.
 */
#include "src/progression/CarLook.h"

#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "src/progression/ICarVisualConfigurator.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UnlockCommonHelper.h"

#include <stdexcept>

namespace Tarvo::Velorun {

CarLook CarLook::Selected() {
    PlayerProfile* profile = PlayerProfile::Current();
    if (!profile) throw std::logic_error("The player profile is not loaded");
    return {profile->CarDatas().SelectedId(), profile->CarTireDatas().SelectedId(), profile->CarSkinDatas().SelectedId(),
            profile->CarNeonDatas().SelectedId()};
}

bool CarLook::DressIn(ICarVisualConfigurator& configurator) const {
    // The car id resolves to a single tier, not to the whole car; the other ids go straight to
    // their banks.
    const CarTier* tier = UnlockCommonHelper::GetCurrentTierOf(carId);
    const CarTire* tire = CarTiresBank::Instance().GetItemT(tireId);
    const CarSkin* skin = CarSkinsBank::Instance().GetItemT(skinId);
    const CarNeon* neon = CarNeonsBank::Instance().GetItemT(neonId);
    if (!tier || !tire || !skin || !neon) return false;
    configurator.SetCar(*tier);
    configurator.ApplyTire(*tire);
    configurator.ApplySkin(*skin);
    configurator.ApplyNeon(*neon);
    return true;
}

} // namespace Tarvo::Velorun
