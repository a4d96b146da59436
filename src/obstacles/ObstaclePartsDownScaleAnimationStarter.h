/*
 * Counts down a delay as a member of the update layer, then owns one scale animation for each part
 * that is set.
 */
#pragma once

#include "src/animation/ScaleAnimation.h"
#include "src/core/IUpdatable.h"
#include "src/obstacles/ObstaclePartsDownScaleAnimationParameters.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <vector>

namespace Tarvo::Velorun {

// Shrinks the parts of a broken obstacle to nothing after a delay and switches each off when it is gone.
class ObstaclePartsDownScaleAnimationStarter : public Engine::Behaviour, public IUpdatable {
public:
    // The final scale stays just above zero; switching the object off hides what is left.
    static constexpr float TargetScale = 0.001f;

    // Must be set before Awake, which otherwise logs an error and starts nothing.
    std::shared_ptr<const ObstaclePartsDownScaleAnimationParameters> animationParameters;
    std::vector<Engine::Ref<Engine::Transform>> obstacleParts;

    ~ObstaclePartsDownScaleAnimationStarter() override;

    // False during the delay, and still false afterwards if no part was set.
    bool IsStarted() const { return !animations.empty(); }

    bool CanBeRemovedFromUpdate() const override { return !waiting; }
    void UpdateObject(float deltaTime) override;

    void Awake() override;
    void OnDisable() override;

private:
    void StartAnimations();
    void LeaveUpdateLayer();

    float animationStartTimer = 0.0f;
    // True from joining the layer until the delay ends or the component is disabled.
    bool waiting = false;
    std::vector<std::unique_ptr<Animations::ScaleAnimation>> animations;
};

} // namespace Tarvo::Velorun
