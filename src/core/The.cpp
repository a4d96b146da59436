#include "src/core/The.h"

#include "src/animation/AnimationsTracker.h"
#include "src/core/EventManager.h"
#include "src/core/ResourcesLoader.h"
#include "src/input/InputController.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/PlayerSettings.h"

namespace Tarvo {

EventManager& The::EventManager() { return Tarvo::EventManager::Instance(); }
ResourcesLoader& The::ResourcesLoader() { return Tarvo::ResourcesLoader::Instance(); }
Velorun::Input::InputController& The::InputController() { return Velorun::Input::InputController::Instance(); }
Animations::AnimationsTracker& The::AnimationsTracker() { return Animations::AnimationsTracker::Instance(); }
Velorun::PlayerProfile* The::PlayerProfile() { return Velorun::PlayerProfile::Current(); }
Velorun::PlayerSettings* The::PlayerSettings() { return Velorun::PlayerSettings::Current(); }

} // namespace Tarvo
