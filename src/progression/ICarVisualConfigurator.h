#pragma once

namespace Tarvo::Velorun {

class CarTier;
class CarTire;
class CarSkin;
class CarNeon;

// What dresses a car scene object. ApplySkin reads the tier given to SetCar, so SetCar comes first.
class ICarVisualConfigurator {
public:
    virtual ~ICarVisualConfigurator() = default;
    virtual void SetCar(const CarTier& car) = 0;
    virtual void ApplyTire(const CarTire& tire) = 0;
    virtual void ApplySkin(const CarSkin& skin) = 0;
    virtual void ApplyNeon(const CarNeon& neon) = 0;
};

} // namespace Tarvo::Velorun
