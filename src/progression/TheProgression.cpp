/*
 * Defines the progression accessors of The, each a plain forward to the Current or Instance of the
 * class concerned. No state is kept here, so every call asks the owner again.
 */
#include "src/core/The.h"

#include "src/progression/BossBank.h"
#include "src/progression/CarBank.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "src/progression/LeagueIconsBank.h"
#include "src/progression/LevelChanger.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/PlayerSettings.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"

namespace Tarvo {

// Returned as a pointer because no profile may be loaded yet; check it for null before use.
Velorun::PlayerProfile* The::PlayerProfile() { return Velorun::PlayerProfile::Current(); }
Velorun::PlayerSettings* The::PlayerSettings() { return Velorun::PlayerSettings::Current(); }
Velorun::CarBank& The::CarsBank() { return Velorun::CarBank::Instance(); }
// The Velorun qualifier is needed in the body: inside a member of The, the bare name would mean
// this accessor and not the bank class.
Velorun::CarTiresBank& The::CarTiresBank() { return Velorun::CarTiresBank::Instance(); }
Velorun::CarSkinsBank& The::CarSkinsBank() { return Velorun::CarSkinsBank::Instance(); }
Velorun::CarNeonsBank& The::CarNeonsBank() { return Velorun::CarNeonsBank::Instance(); }
Velorun::BossBank& The::BossBank() { return Velorun::BossBank::Instance(); }
Velorun::LeagueIconsBank& The::LeagueIconsBank() { return Velorun::LeagueIconsBank::Instance(); }
const Velorun::RewardsAndProgressionData& The::RewardsAndProgressionParameters() {
    return Velorun::RewardsAndProgressionGameParameters::InstanceData();
}
Velorun::LevelChanger& The::LevelChanger() { return Velorun::LevelChanger::Instance(); }

} // namespace Tarvo
