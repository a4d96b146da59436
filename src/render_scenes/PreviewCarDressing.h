#pragma once

namespace Tarvo::Velorun {

class CarNeon;
class CarSkin;
class CarTier;
class CarTire;
class CarVisualConfigurator;

// How the pit stop and the cars offer dress a car they show.
class PreviewCarDressing {
public:
    // The tier body first (a skin reads it), then the skin, tire and neon that are given, then the whole car
    // on the preview's render layer.
    static void Dress(CarVisualConfigurator& car, const CarTier& tier, const CarSkin* skin, const CarTire* tire,
                      const CarNeon* neon, int layer);
};

} // namespace Tarvo::Velorun
