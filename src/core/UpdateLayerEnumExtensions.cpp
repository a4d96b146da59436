/*
 * Forwards per-layer calls to the updater that the layers manager holds for that layer, looking
 * the manager up afresh each time, so no updater is cached here.
 */
#include "src/core/UpdateLayerEnumExtensions.h"

#include "src/core/UpdateLayersManager.h"

#include <stdexcept>

namespace Tarvo {

BaseUpdateSystem& UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer layer) {
    UpdateLayersManager* manager = UpdateLayersManager::Instance();
    // Fails with an exception here instead of dereferencing null on the next line.
    if (manager == nullptr) throw std::logic_error("UpdateLayersManager is not created");
    return manager->GetUpdaterForLayer(layer);
}

void UpdateLayerEnumExtensions::AddToUpdate(EUpdateLayer layer, IUpdatable* updatable) {
    GetUpdater(layer).AddToUpdate(updatable);
}

void UpdateLayerEnumExtensions::RemoveFromUpdate(EUpdateLayer layer, IUpdatable* updatable) {
    GetUpdater(layer).RemoveFromUpdate(updatable);
}

} // namespace Tarvo
