#pragma once

#include "engine/core/Transform.h"
#include "src/animation/LerpByCurveAnimationBase.h"

namespace Tarvo::Animations {

// Uniform local scale of a transform; dropped as soon as the target's object is switched off.
class ScaleAnimation : public LerpByCurveAnimationBase<Engine::Transform, Engine::Vector3> {
public:
    explicit ScaleAnimation(Engine::Transform* transform) { SetTarget(transform); }

    void Start(float time, float startScale, float targetScale, IUpdater& layer, bool track);
    // From the current local scale.
    void Start(float time, float targetScale, IUpdater& layer, bool track);
    void Start(float time, Engine::AnimationCurve curve, float targetScale, IUpdater& layer, bool track);

protected:
    bool TargetAvailable() const override;
    void AssignStartValue(const Engine::Vector3& value) override { target->SetLocalScale(value); }
    void AnimateValue(float progress) override { target->SetLocalScale(ValueAt(progress)); }
};

} // namespace Tarvo::Animations
