#pragma once

#include "src/core/BaseUpdateSystem.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/IUpdatable.h"

namespace Tarvo {

// Layer shortcuts through UpdateLayersManager::Instance(); using them before the manager is created
// is a programming error (std::logic_error).
class UpdateLayerEnumExtensions {
public:
    static BaseUpdateSystem& GetUpdater(EUpdateLayer layer);
    static void AddToUpdate(EUpdateLayer layer, IUpdatable* updatable);
    static void RemoveFromUpdate(EUpdateLayer layer, IUpdatable* updatable);
};

} // namespace Tarvo
