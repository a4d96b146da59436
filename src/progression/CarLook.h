#pragma once

namespace Tarvo::Velorun {

class ICarVisualConfigurator;

// The catalogue ids a car is shown with: the player's selection, or the ones being previewed.
class CarLook {
public:
    int carId = 1;
    int tireId = 1;
    int skinId = 1;
    int neonId = 1;

    // The current profile's selected car, tire, skin and neon.
    static CarLook Selected();

    // Dresses in the fixed order: the car's current tier, tire, skin, neon. False, with nothing applied, when
    // an id is not in its bank (logged by the bank).
    bool DressIn(ICarVisualConfigurator& configurator) const;
};

} // namespace Tarvo::Velorun
