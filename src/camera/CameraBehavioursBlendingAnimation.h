#pragma once

#include "src/camera/CameraBehaviourBase.h"
#include "src/core/Action.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/IUpdatable.h"

#include "engine/math/AnimationCurve.h"

namespace Tarvo::Velorun {

// Mixes the poses of two behaviours (both in calculate-only mode) over a time, then hands over.
class CameraBehavioursBlendingAnimation : public IUpdatable {
public:
    ~CameraBehavioursBlendingAnimation() override { Stop(); }

    // Ignored while a blend runs.
    void Start(CameraBehaviourBase* from, CameraBehaviourBase* to, Engine::Camera* camera, float time,
               Engine::AnimationCurve curve, EUpdateLayer layer, Action<> completion);
    // A stopped blend never calls its completion.
    void Stop();
    bool IsActive() const { return isActive; }

    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;

private:
    CameraBehaviourBase* from = nullptr;
    CameraBehaviourBase* to = nullptr;
    Engine::Ref<Engine::Camera> camera;
    float animationTime = 0.0f;
    Engine::AnimationCurve animationCurve;
    Action<> completionCallback;
    EUpdateLayer updateLayer = EUpdateLayer::Physics;
    bool isActive = false;
    float timer = 0.0f;
};

} // namespace Tarvo::Velorun
