/*
 * Applies a complete look to an existing car in one call, in a fixed order. A null skin, tire or
 * neon is skipped and leaves that part as SetCar made it.
 */
#include "src/render_scenes/PreviewCarDressing.h"

#include "src/cars/CarVisualConfigurator.h"
#include "src/core/ObjectExtensions.h"
#include "src/progression/CarNeon.h"
#include "src/progression/CarSkin.h"
#include "src/progression/CarTier.h"
#include "src/progression/CarTire.h"

namespace Tarvo::Velorun {

void PreviewCarDressing::Dress(CarVisualConfigurator& car, const CarTier& tier, const CarSkin* skin, const CarTire* tire,
                               const CarNeon* neon, int layer) {
    car.SetCar(tier);
    if (skin) car.ApplySkin(*skin);
    if (tire) car.ApplyTire(*tire);
    if (neon) car.ApplyNeon(*neon);
    // Comes after the parts, so that objects they add get the layer too.
    Extensions::SetLayerForAllInChildAndParent(*car.gameObject(), layer);
}

} // namespace Tarvo::Velorun
