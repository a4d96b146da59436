#pragma once

namespace Tarvo {

class EventManager;
class ResourcesLoader;
namespace Animations {
class AnimationsTracker;
}
namespace Velorun::Input {
class InputController;
}

namespace Velorun {
class PlayerProfile;
class PlayerSettings;
class CarBank;
class CarTiresBank;
class CarSkinsBank;
class CarNeonsBank;
class BossBank;
class LeagueIconsBank;
class RewardsAndProgressionData;
class LevelChanger;
class PlayerCarActor;
class CameraAnimator;
class CameraBlur;
class RaceTrackObstaclesRegister;
class AIParameters;
namespace UI {
class UIController;
}
}

// The service locator: the game-wide services, the current race objects and the tuning data.
class The {
public:
    static Tarvo::EventManager& EventManager();
    static Tarvo::ResourcesLoader& ResourcesLoader();
    static Velorun::Input::InputController& InputController();
    static Animations::AnimationsTracker& AnimationsTracker();
    // Null before start-up has loaded them.
    static Velorun::PlayerProfile* PlayerProfile();
    static Velorun::PlayerSettings* PlayerSettings();
    // Loaded on first use.
    static Velorun::CarBank& CarsBank();
    static Velorun::CarTiresBank& CarTiresBank();
    static Velorun::CarSkinsBank& CarSkinsBank();
    static Velorun::CarNeonsBank& CarNeonsBank();
    static Velorun::BossBank& BossBank();
    static Velorun::LeagueIconsBank& LeagueIconsBank();
    static const Velorun::RewardsAndProgressionData& RewardsAndProgressionParameters();
    static Velorun::LevelChanger& LevelChanger();
    // The player's car; null before it is made.
    static Velorun::PlayerCarActor* PlayerCar();
    // Null while no camera carries one.
    static Velorun::CameraAnimator* CameraAnimator();
    static Velorun::CameraBlur* CameraBlur();
    // Null while the main scene is not loaded.
    static Velorun::UI::UIController* UIController();
    static Velorun::RaceTrackObstaclesRegister& RaceTrackObstaclesRegister();
    // Loaded on first use from "Parameters/AIParameters".
    static const Velorun::AIParameters& AIParameters();
};

} // namespace Tarvo
