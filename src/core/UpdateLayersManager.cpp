/*
 * Builds one SimpleUpdater for each entry of kAllUpdateLayers, hands it to the root loop's list
 * for its update type, and then routes per-layer calls to it by map lookup. The root keeps raw
 * pointers while the map here owns the updaters, so the manager has to live for as long as the
 * root is run.
 */
#include "src/core/UpdateLayersManager.h"

#include "src/core/SimpleUpdater.h"
#include "src/core/SingletonSlot.h"
#include "src/core/UpdateLoop.h"

namespace Tarvo {
namespace {

SingletonSlot<std::unique_ptr<UpdateLayersManager>> s_Instance;

// An update type without a returning case falls out of the switch into the regular list, so a
// layer ends up in exactly one list.
void RegisterWithRoot(UpdateLoop& root, EUpdateLayer layer, IUpdatable* system) {
    switch (UpdateTypeOf(layer)) {
    case EUpdateType::Physics: root.AddPhysicsSystem(system); return;
    case EUpdateType::UnscaledTime: root.AddUnscaledTimeSystem(system); return;
    case EUpdateType::LateUpdate: root.AddLateUpdateSystem(system); return;
    case EUpdateType::Regular: break;
    }
    root.AddRegularUpdateSystem(system);
}

} // namespace

UpdateLayersManager* UpdateLayersManager::Instance() { return s_Instance.Get(); }

UpdateLayersManager& UpdateLayersManager::Create(UpdateLoop& root) {
    if (!s_Instance) s_Instance.Set(std::make_unique<UpdateLayersManager>(CreateKey{}, root));
    return *s_Instance;
}

UpdateLayersManager::UpdateLayersManager(CreateKey, UpdateLoop& root) {
    for (EUpdateLayer layer : kAllUpdateLayers) {
        auto system = std::make_unique<SimpleUpdater>();
        // The raw pointer is taken before the move; the updater keeps its address when ownership
        // passes to the map.
        RegisterWithRoot(root, layer, system.get());
        updateLayers.emplace(layer, std::move(system));
    }
}

BaseUpdateSystem& UpdateLayersManager::GetUpdaterForLayer(EUpdateLayer layer) const { return *updateLayers.at(layer); }

void UpdateLayersManager::PauseLayer(EUpdateLayer layer) { GetUpdaterForLayer(layer).Pause(); }
void UpdateLayersManager::ResumeLayer(EUpdateLayer layer) { GetUpdaterForLayer(layer).Resume(); }
void UpdateLayersManager::ClearLayer(EUpdateLayer layer) { GetUpdaterForLayer(layer).Clear(); }

void UpdateLayersManager::AddToLayer(IUpdatable* updatable, EUpdateLayer layer) {
    GetUpdaterForLayer(layer).AddToUpdate(updatable);
}

void UpdateLayersManager::RemoveFromLayer(IUpdatable* updatable, EUpdateLayer layer) {
    GetUpdaterForLayer(layer).RemoveFromUpdate(updatable);
}

} // namespace Tarvo
