#pragma once

namespace Tarvo::Velorun {

// The game's named layers; registered once at start-up, before anything asks for a layer by name.
class GameLayers {
public:
    static constexpr int Road = 8;
    static constexpr int ObstacleTrigger = 9;
    static constexpr int PitstopRender = 10;
    static constexpr int GarageRender = 11;
    // Cars past the finish line: they keep to the road but no longer block the cars still racing.
    static constexpr int FinishedCar = 12;
    // A car's contact volume: it looks for obstacles and other cars, never for the road.
    static constexpr int CarTrigger = 13;

    static void Register();
};

} // namespace Tarvo::Velorun
