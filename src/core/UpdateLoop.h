#pragma once

#include "src/core/IUpdatable.h"

#include <vector>

namespace Tarvo {

// The root updater: the layer systems grouped by how the engine drives them. The engine-facing
// component calls the Run* operations from its frame, physics-step and after-frame callbacks.
class UpdateLoop {
public:
    UpdateLoop();

    // The lists only grow; the loops run to the stored counts.
    void AddRegularUpdateSystem(IUpdatable* system);
    void AddUnscaledTimeSystem(IUpdatable* system);
    void AddPhysicsSystem(IUpdatable* system);
    void AddLateUpdateSystem(IUpdatable* system);

    // Regular systems in registration order with the scaled delta, then the unscaled-time systems.
    void RunRegular(float scaledDelta, float unscaledDelta);
    void RunPhysics(float fixedDelta);
    void RunLateUpdate(float scaledDelta);

    // Pausing remembers the time scale without changing it; resuming puts the remembered one back.
    void Pause();
    void Resume();
    bool IsPaused() const;

private:
    std::vector<IUpdatable*> regularUpdateSystems;
    std::vector<IUpdatable*> unscaledTimeSystems;
    std::vector<IUpdatable*> physicsUpdateSystems;
    std::vector<IUpdatable*> lateUpdateUpdateSystems;
    int systemsCount = 0;
    int unscaledTimeSystemCount = 0;
    int physicsSystemCount = 0;
    int lateUpdateSystemCount = 0;
    bool isPaused = false;
    float savedTimeScale = 1.0f;
};

} // namespace Tarvo
