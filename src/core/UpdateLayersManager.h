#pragma once

#include "src/core/BaseUpdateSystem.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/IUpdatable.h"

#include <map>
#include <memory>

namespace Tarvo {

class UpdateLoop;

// Owns one update system per layer, each registered with the root updater by its update type.
class UpdateLayersManager {
    // Only Create makes a manager.
    struct CreateKey {
        explicit CreateKey() = default;
    };

public:
    // Null until Create.
    static UpdateLayersManager* Instance();
    // Builds the layers on the first call; later calls return the existing manager and ignore root.
    static UpdateLayersManager& Create(UpdateLoop& root);

    UpdateLayersManager(CreateKey, UpdateLoop& root);

    // A layer that is not in the map is a programming error (std::out_of_range).
    BaseUpdateSystem& GetUpdaterForLayer(EUpdateLayer layer) const;
    void PauseLayer(EUpdateLayer layer);
    void ResumeLayer(EUpdateLayer layer);
    void ClearLayer(EUpdateLayer layer);
    void AddToLayer(IUpdatable* updatable, EUpdateLayer layer);
    void RemoveFromLayer(IUpdatable* updatable, EUpdateLayer layer);

private:
    std::map<EUpdateLayer, std::unique_ptr<BaseUpdateSystem>> updateLayers;
};

} // namespace Tarvo
