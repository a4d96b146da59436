#pragma once

namespace Tarvo::Velorun::Content {

// Car content: the "PlayerCar" prefab, the bot car templates under "OpponentCars/" and a car template
// for every boss of the boss bank (its "CarPrefab" path), all built by the one car chassis.
class CarPrefabs {
public:
    static constexpr const char* PlayerCarMovementParametersPath = "Parameters/PlayerCarMovement";
    // Bots start with these; their driving profile replaces them before a race.
    static constexpr const char* BotCarMovementParametersPath = "Parameters/BotCarMovement_Normal";
    static constexpr const char* BossCarMovementParametersPath = "Parameters/BotCarMovement_Aggressive";

    static void RegisterAll();
};

} // namespace Tarvo::Velorun::Content
