#include "src/core/UpdateLayersManager.h"

#include "src/core/SimpleUpdater.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/UpdateLoop.h"

namespace Tarvo {
namespace {

std::unique_ptr<UpdateLayersManager>& InstanceSlot() {
    static std::unique_ptr<UpdateLayersManager> instance;
    return instance;
}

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

UpdateLayersManager* UpdateLayersManager::Instance() { return InstanceSlot().get(); }

UpdateLayersManager& UpdateLayersManager::Create(UpdateLoop& root) {
    std::unique_ptr<UpdateLayersManager>& instance = InstanceSlot();
    if (!instance) {
        instance.reset(new UpdateLayersManager(root));
        SingletonRegistry::RegisterReset([] { InstanceSlot().reset(); });
    }
    return *instance;
}

UpdateLayersManager::UpdateLayersManager(UpdateLoop& root) {
    for (EUpdateLayer layer : kAllUpdateLayers) {
        auto system = std::make_unique<SimpleUpdater>();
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
