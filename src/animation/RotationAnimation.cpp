/*
 * Records whether the rotation is local or world, then hands over to the curve animation, which
 * calls back into Write.
 */
#include "src/animation/RotationAnimation.h"

namespace Tarvo::Animations {

void RotationAnimation::Start(float time, const QuaternionLerpableData& data, bool animateLocal, IUpdater& layer, bool track) {
    // Set before the base Start, because that writes the first value at once and would otherwise
    // use the previous start's space.
    local = animateLocal;
    LerpByCurveAnimationBase::Start(time, data, layer, track);
}

void RotationAnimation::Start(float time, Engine::AnimationCurve curve, const QuaternionLerpableData& data, bool animateLocal,
                              IUpdater& layer, bool track) {
    local = animateLocal;
    LerpByCurveAnimationBase::Start(time, std::move(curve), data, layer, track);
}

void RotationAnimation::Write(const Engine::Quaternion& value) {
    // Needs a live target; the base Start refuses to run without one.
    if (local) target->SetLocalRotation(value);
    else target->SetRotation(value);
}

} // namespace Tarvo::Animations
