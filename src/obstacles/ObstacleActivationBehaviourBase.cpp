/*
 * Sets the state flag before calling the derived hook, so the same call made again from inside the
 * hook returns at once.
 */
#include "src/obstacles/ObstacleActivationBehaviourBase.h"

namespace Tarvo::Velorun {

void ObstacleActivationBehaviourBase::Activate() {
    if (m_IsAcivated) return;
    m_IsAcivated = true;
    ActivateInternal();
}

void ObstacleActivationBehaviourBase::Deactivate() {
    if (!m_IsAcivated) return;
    m_IsAcivated = false;
    DeactivateInternal();
}

} // namespace Tarvo::Velorun
