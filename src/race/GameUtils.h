#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace Tarvo::Velorun {

class CarActor;

// The one list of the cars of the coming race (the bots, the boss car last among them, then the player's
// car) that the start grid, the place tracker and the level use, and road height look-ups.
class GameUtils {
public:
    // Once, after the first scene has loaded: keeps the race list in step with the bot loader (this
    // creates the loader, which loads the bot car templates).
    static void Initialize();
    static void OnBotCarsInUseChanged();
    static const std::vector<CarActor*>& GetAllCarsInRace();

    // The road height under position; 0 with an error line when there is no road there.
    static float GetRoadYAtPosition(const Engine::Vector3& position);
    // The same without the error line: false (roadY = 0) on a miss.
    static bool TryGetRoadYAtPosition(const Engine::Vector3& position, float& roadY);
};

} // namespace Tarvo::Velorun
