#pragma once

#include "src/core/EUpdateLayer.h"
#include "src/core/IUpdatable.h"

namespace Tarvo {

// Idempotent registration through the item's own IsRegistered flag.
class IRegisterableExtensions {
public:
    static void AddToUpdate(IRegisterableUpdatable* item, IUpdater& updater);
    static void RemoveFromUpdate(IRegisterableUpdatable* item, IUpdater& updater);
    static void AddToUpdate(IRegisterableUpdatable* item, EUpdateLayer layer);
    static void RemoveFromUpdate(IRegisterableUpdatable* item, EUpdateLayer layer);
};

} // namespace Tarvo
