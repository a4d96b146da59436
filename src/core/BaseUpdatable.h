#pragma once

#include "engine/core/Behaviour.h"
#include "src/core/IUpdatable.h"

namespace Tarvo {

// A component whose per-frame work runs on an update layer instead of the engine's Update callback:
// it joins its update system when enabled and leaves it when disabled.
class BaseUpdatable : public Engine::Behaviour, public IUpdatable {
public:
    bool CanBeRemovedFromUpdate() const override;
    void UpdateObject(float /*deltaTime*/) override {}

protected:
    virtual IUpdater& UpdateSystem() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool subcribedToUpdate = false;
};

} // namespace Tarvo
