#pragma once

#include "src/camera/CameraBehaviourBase.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/IUpdatable.h"

namespace Tarvo::Velorun {

// A behaviour that moves the camera itself on its update layer, except in calculate-only mode, when a
// blend asks it for poses instead. Follow cameras derive from it and compute their pose in
// CalculateCameraData.
class CameraUpdatableBehaviourBase : public CameraBehaviourBase, public IUpdatable {
public:
    explicit CameraUpdatableBehaviourBase(EUpdateLayer layer = EUpdateLayer::Physics) : updateLayer(layer) {}
    ~CameraUpdatableBehaviourBase() override;

    void Disable() override;
    void ToggleCalculateOnlyMode(bool calculateOnlyModeEnabled) override;

    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;

    bool IsUpdating() const { return registered; }

private:
    void Register(bool shouldUpdate);

    EUpdateLayer updateLayer;
    bool registered = false;
};

} // namespace Tarvo::Velorun
