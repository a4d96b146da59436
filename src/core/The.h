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
};

} // namespace Tarvo
