#pragma once

#include "engine/core/Behaviour.h"

namespace Tarvo::Velorun {

// What an obstacle does when it comes alive; Activate and Deactivate act only on a change of state.
class ObstacleActivationBehaviourBase : public Engine::Behaviour {
public:
    bool IsActivated() const { return m_IsAcivated; }
    void Activate();
    void Deactivate();

protected:
    virtual void ActivateInternal() = 0;
    virtual void DeactivateInternal() = 0;

private:
    bool m_IsAcivated = false;
};

} // namespace Tarvo::Velorun
