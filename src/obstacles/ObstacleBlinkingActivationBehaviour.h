#pragma once

#include "src/animation/RendererBlinker.h"
#include "src/obstacles/ObstacleActivationBehaviourBase.h"

#include "engine/core/Object.h"

#include <vector>

namespace Tarvo::Velorun {

// Makes the obstacle's lights blink while it is live.
class ObstacleBlinkingActivationBehaviour : public ObstacleActivationBehaviourBase {
public:
    std::vector<Engine::Ref<Animations::RendererBlinker>> blinkers;

protected:
    void ActivateInternal() override;
    void DeactivateInternal() override;
};

} // namespace Tarvo::Velorun
