/*
 * Checks and updates an item's flag before calling its updater, so repeated calls do nothing. The
 * layer versions look up the updater and forward to the others.
 */
#include "src/core/IRegisterableExtensions.h"

#include "src/core/UpdateLayerEnumExtensions.h"

namespace Tarvo {

void IRegisterableExtensions::AddToUpdate(IRegisterableUpdatable* item, IUpdater& updater) {
    // The flag does not tell which updater holds the item, so adding it to a second one does
    // nothing, and removal must name the first.
    if (item->IsRegistered()) return;
    item->SetIsRegistered(true);
    updater.AddToUpdate(item);
}

void IRegisterableExtensions::RemoveFromUpdate(IRegisterableUpdatable* item, IUpdater& updater) {
    if (!item->IsRegistered()) return;
    item->SetIsRegistered(false);
    updater.RemoveFromUpdate(item);
}

void IRegisterableExtensions::AddToUpdate(IRegisterableUpdatable* item, EUpdateLayer layer) {
    AddToUpdate(item, UpdateLayerEnumExtensions::GetUpdater(layer));
}

void IRegisterableExtensions::RemoveFromUpdate(IRegisterableUpdatable* item, EUpdateLayer layer) {
    RemoveFromUpdate(item, UpdateLayerEnumExtensions::GetUpdater(layer));
}

} // namespace Tarvo
