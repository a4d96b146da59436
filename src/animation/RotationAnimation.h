/*
 * Connects the generic curve animation to a transform's rotation. The base classes handle time,
 * curve and tracking, and both the first value and the later ones go through Write.
 */
#pragma once

#include "engine/core/Transform.h"
#include "src/animation/LerpByCurveAnimationBase.h"

namespace Tarvo::Animations {

// The local or world rotation of a transform.
class RotationAnimation : public LerpByCurveAnimationBase<Engine::Transform, Engine::Quaternion> {
public:
    explicit RotationAnimation(Engine::Transform* transform) { SetTarget(transform); }

    // These overloads hide the inherited ones, so a caller has to choose between local and world
    // rotation.
    void Start(float time, const QuaternionLerpableData& data, bool animateLocal, IUpdater& layer, bool track);
    void Start(float time, Engine::AnimationCurve curve, const QuaternionLerpableData& data, bool animateLocal, IUpdater& layer,
               bool track);

protected:
    void AssignStartValue(const Engine::Quaternion& value) override { Write(value); }
    void AnimateValue(float progress) override { Write(ValueAt(progress)); }

private:
    void Write(const Engine::Quaternion& value);
    // Kept between starts and overwritten by each one.
    bool local = false;
};

} // namespace Tarvo::Animations
