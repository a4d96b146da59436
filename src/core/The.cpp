#include "src/core/The.h"

#include "src/animation/AnimationsTracker.h"
#include "src/cars/PlayerCarActor.h"
#include "src/camera/CameraAnimator.h"
#include "src/camera/CameraBlur.h"
#include "src/cars/AIParameters.h"
#include "src/core/EventManager.h"
#include "src/core/ResourcesLoader.h"
#include "src/input/InputController.h"
#include "src/obstacles/RaceTrackObstaclesRegister.h"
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

EventManager& The::EventManager() { return Tarvo::EventManager::Instance(); }
ResourcesLoader& The::ResourcesLoader() { return Tarvo::ResourcesLoader::Instance(); }
Velorun::Input::InputController& The::InputController() { return Velorun::Input::InputController::Instance(); }
Animations::AnimationsTracker& The::AnimationsTracker() { return Animations::AnimationsTracker::Instance(); }
Velorun::PlayerProfile* The::PlayerProfile() { return Velorun::PlayerProfile::Current(); }
Velorun::PlayerSettings* The::PlayerSettings() { return Velorun::PlayerSettings::Current(); }
Velorun::CarBank& The::CarsBank() { return Velorun::CarBank::Instance(); }
Velorun::CarTiresBank& The::CarTiresBank() { return Velorun::CarTiresBank::Instance(); }
Velorun::CarSkinsBank& The::CarSkinsBank() { return Velorun::CarSkinsBank::Instance(); }
Velorun::CarNeonsBank& The::CarNeonsBank() { return Velorun::CarNeonsBank::Instance(); }
Velorun::BossBank& The::BossBank() { return Velorun::BossBank::Instance(); }
Velorun::LeagueIconsBank& The::LeagueIconsBank() { return Velorun::LeagueIconsBank::Instance(); }
const Velorun::RewardsAndProgressionData& The::RewardsAndProgressionParameters() {
    return Velorun::RewardsAndProgressionGameParameters::InstanceData();
}
Velorun::LevelChanger& The::LevelChanger() { return Velorun::LevelChanger::Instance(); }
Velorun::PlayerCarActor* The::PlayerCar() { return Velorun::PlayerCarActor::Current(); }
Velorun::CameraAnimator* The::CameraAnimator() { return Velorun::CameraAnimator::Current(); }
Velorun::CameraBlur* The::CameraBlur() { return Velorun::CameraBlur::Current(); }
Velorun::RaceTrackObstaclesRegister& The::RaceTrackObstaclesRegister() {
    return Velorun::RaceTrackObstaclesRegister::Instance();
}
const Velorun::AIParameters& The::AIParameters() { return Velorun::AIParameters::Instance(); }

} // namespace Tarvo
