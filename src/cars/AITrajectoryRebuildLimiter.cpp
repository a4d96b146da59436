/*
 * Keeps two records, a count of rebuilds in the frame and a list of bots already served, and
 * grants a rebuild when both allow it; the late update clears them once a reset was requested.
 */
#include "src/cars/AITrajectoryRebuildLimiter.h"

#include "src/core/UpdateLayersManager.h"

#include <algorithm>

namespace Tarvo::Velorun {

AITrajectoryRebuildLimiter::AITrajectoryRebuildLimiter() { RegisterWithUpdateLayer(); }

AITrajectoryRebuildLimiter::~AITrajectoryRebuildLimiter() {
    // The layer manager may not exist at shutdown, and registration may not have happened.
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
    if (std::ranges::find(setOfAIAgentIDsWithRebuildedTrajectory, agentID) != setOfAIAgentIDsWithRebuildedTrajectory.end())
        return false;
    ++rebuildsWasPerformedDuringFrame;
    setOfAIAgentIDsWithRebuildedTrajectory.push_back(agentID);
    return true;
}

// Count and id go together so the test in UpdateObject stays true: with 5 bots and 4 served,
// losing the unserved one gives 4 >= 4 and ends the cycle.
void AITrajectoryRebuildLimiter::OnAgentRemoved(int agentID) {
    if (AIAgentsCount > 0) --AIAgentsCount;
    std::erase(setOfAIAgentIDsWithRebuildedTrajectory, agentID);
}

void AITrajectoryRebuildLimiter::UpdateObject(float /*deltaTime*/) {
    if (!resetRebuildsLimit) return;
    resetRebuildsLimit = false;
    rebuildsWasPerformedDuringFrame = 0;
    if (static_cast<int>(setOfAIAgentIDsWithRebuildedTrajectory.size()) >= AIAgentsCount) setOfAIAgentIDsWithRebuildedTrajectory.clear();
}

} // namespace Tarvo::Velorun
