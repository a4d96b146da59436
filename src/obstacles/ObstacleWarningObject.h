#pragma once

#include "engine/core/Behaviour.h"

namespace Tarvo::Velorun {

// A sign shown ahead of an obstacle until the obstacle comes alive; hidden when created.
class ObstacleWarningObject : public Engine::Behaviour {
public:
    bool IsActive() const;
    virtual void Activate();
    virtual void Disable();

    void Awake() override;
};

} // namespace Tarvo::Velorun
