/*
 * Looks the two render layers up by name on each call, so the names must be registered first.
 */
#include "src/level/Constants.h"

#include "engine/core/LayerMask.h"

namespace Tarvo::Velorun {

int Constants::PitstopSceneLayer() { return Engine::LayerMask::NameToLayer("PitstopRender"); }

int Constants::GarageSceneLayer() { return Engine::LayerMask::NameToLayer("GarageRender"); }

} // namespace Tarvo::Velorun
