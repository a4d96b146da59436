#pragma once

#include "src/core/IUpdatable.h"
#include "src/core/Singletone.h"

#include <vector>

namespace Tarvo::Velorun {

// Spreads the bots' trajectory planning over frames: at most two rebuilds per frame, and every live bot
// gets its turn before any bot plans twice in a cycle. Shared by all bots; after every frame (layer
// LateUpdate) it resets the per-frame allowance when a bot asked for it.
class AITrajectoryRebuildLimiter : public Singletone<AITrajectoryRebuildLimiter>, public IUpdatable {
public:
    static constexpr int MaxRebuildsAllowedPerFrame = 2;

    AITrajectoryRebuildLimiter();
    ~AITrajectoryRebuildLimiter() override;

    bool resetRebuildsLimit = false;
    int rebuildsWasPerformedDuringFrame = 0;
    int AIAgentsCount = 0;
    // A short list of bot ids, cleared every cycle; a vector keeps its room, a set would allocate per insert.
    std::vector<int> setOfAIAgentIDsWithRebuildedTrajectory;

    // Grants one rebuild and counts it, or refuses (frame allowance used up, or the id already rebuilt
    // in this cycle).
    bool IsTrajectoryCanBeRebuilded(int agentID);
    void RequestRebuildsLimitReset() { resetRebuildsLimit = true; }
    void OnAgentAdded() {
        ++AIAgentsCount;
        setOfAIAgentIDsWithRebuildedTrajectory.reserve(static_cast<size_t>(AIAgentsCount));
    }
    // A bot that leaves the race must not hold the cycle open.
    void OnAgentRemoved(int agentID);

    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;

private:
    void RegisterWithUpdateLayer();

    bool isRegisteredWithLayer = false;
};

} // namespace Tarvo::Velorun
