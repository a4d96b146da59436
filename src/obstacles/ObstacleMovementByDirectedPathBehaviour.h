/*
 * Combines the activation hooks of an obstacle with membership of an update layer: activation
 * creates the path follower, and the layer then drives it through UpdateObject. The registration
 * flag is kept here on behalf of the layer code.
 */
#pragma once

#include "src/core/EUpdateLayer.h"
#include "src/core/IUpdatable.h"
#include "src/obstacles/EMovementType.h"
#include "src/obstacles/ObstacleActivationBehaviourBase.h"
#include "src/track/MovementByDirectedPath.h"
#include "src/track/TransformsPathData.h"

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

#include <memory>

namespace Engine {
class Transform;
}

namespace Tarvo::Velorun {

// Once activated, carries an object along a marker path, once or back and forth, on the physics layer.
class ObstacleMovementByDirectedPathBehaviour : public ObstacleActivationBehaviourBase, public IRegisterableUpdatable {
public:
    static constexpr EUpdateLayer UpdateLayer = EUpdateLayer::Physics;

    // PingPong turns round at each end; the other case stops after one pass.
    EMovementType movementType = EMovementType::Once;
    // Set to the behaviour's own transform on activation when left empty.
    Engine::Ref<Engine::Transform> objectToMove;
    float speed = 5.0f;
    // Scales speed by the share of the path covered; the default of 1 leaves speed as it is.
    Engine::AnimationCurve moveSpeedMultiplierCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::Ref<TransformsPathData> pathData;

    ~ObstacleMovementByDirectedPathBehaviour() override;

    bool IsMovingForward() const { return isMovingForward; }
    // Null until the first activation. Each activation replaces the follower, so a pointer kept
    // from before goes stale.
    const MovementByDirectedPath* MovementByPath() const { return movementByPath.get(); }

    bool IsRegistered() const override { return isRegistered; }
    void SetIsRegistered(bool registered) override { isRegistered = registered; }
    // Never offers itself for removal; leaving goes through LeaveUpdateLayer.
    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;

    void OnDestroy() override;

protected:
    void ActivateInternal() override;
    void DeactivateInternal() override;

private:
    void StartMovement();
    void LeaveUpdateLayer();

    bool isMovingForward = true;
    std::unique_ptr<MovementByDirectedPath> movementByPath;
    bool isRegistered = false;
};

} // namespace Tarvo::Velorun
