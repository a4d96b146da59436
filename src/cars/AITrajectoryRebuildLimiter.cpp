#include "src/cars/AITrajectoryRebuildLimiter.h"

#include "src/core/UpdateLayersManager.h"

namespace Tarvo::Velorun {

AITrajectoryRebuildLimiter::AITrajectoryRebuildLimiter() { RegisterWithUpdateLayer(); }

AITrajectoryRebuildLimiter::~AITrajectoryRebuildLimiter() {
    if (isRegisteredWithLayer && UpdateLayersManager::Instance())
        UpdateLayersManager::Instance()->RemoveFromLayer(this, EUpdateLayer::LateUpdate);
}

void AITrajectoryRebuildLimiter::RegisterWithUpdateLayer() {
    if (isRegisteredWithLayer || !UpdateLayersManager::Instance()) return;
    UpdateLayersManager::Instance()->AddToLayer(this, EUpdateLayer::LateUpdate);
    isRegisteredWithLayer = true;
}

bool AITrajectoryRebuildLimiter::IsTrajectoryCanBeRebuilded(int agentID) {
    // The layers may have been built after the first bot asked.
    RegisterWithUpdateLayer();
    if (rebuildsWasPerformedDuringFrame >= MaxRebuildsAllowedPerFrame) return false;
    if (setOfAIAgentIDsWithRebuildedTrajectory.contains(agentID)) return false;
    ++rebuildsWasPerformedDuringFrame;
    setOfAIAgentIDsWithRebuildedTrajectory.insert(agentID);
    return true;
}

void AITrajectoryRebuildLimiter::OnAgentRemoved(int agentID) {
    if (AIAgentsCount > 0) --AIAgentsCount;
    setOfAIAgentIDsWithRebuildedTrajectory.erase(agentID);
}

void AITrajectoryRebuildLimiter::UpdateObject(float /*deltaTime*/) {
    if (!resetRebuildsLimit) return;
    resetRebuildsLimit = false;
    rebuildsWasPerformedDuringFrame = 0;
    if (static_cast<int>(setOfAIAgentIDsWithRebuildedTrajectory.size()) >= AIAgentsCount) setOfAIAgentIDsWithRebuildedTrajectory.clear();
}

} // namespace Tarvo::Velorun
