#pragma once

#include "src/core/MonoSingleton.h"
#include "src/core/UpdateLoop.h"

namespace Tarvo {

// The root updater on its persistent object: the engine's frame, physics-step and after-frame callbacks
// drive the update layers.
class UpdatesSystem : public MonoSingleton<UpdatesSystem> {
public:
    UpdateLoop& Loop() { return loop; }
    void Pause() { loop.Pause(); }
    void Resume() { loop.Resume(); }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    UpdateLoop loop;
};

} // namespace Tarvo
