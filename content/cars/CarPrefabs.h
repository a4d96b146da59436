#pragma once

namespace Tarvo::Velorun::Content {

// Car content: the "PlayerCar" prefab, a playable car body on four wheels with its movement parameters.
class CarPrefabs {
public:
    static constexpr const char* PlayerCarMovementParametersPath = "Parameters/PlayerCarMovement";

    static void RegisterAll();
};

} // namespace Tarvo::Velorun::Content
