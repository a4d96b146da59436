/*
 * Adds a curve between the timer and the interpolated value: the base class asks for
 * AnimationProgress on each update and gets the curve's answer.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "src/animation/LerpAnimationBase.h"

namespace Tarvo::Animations {

// The same, with progress shaped by a curve over 0..1 (linear unless one is given).
template <class TTarget, class TDataType>
class LerpByCurveAnimationBase : public LerpAnimationBase<TTarget, TDataType> {
    using Base = LerpAnimationBase<TTarget, TDataType>;

public:
    // The curve may leave 0..1, but ValueAt clamps it, so an overshoot to 1.2 shows as the end
    // value.
    float AnimationProgress() const override { return animationCurve.Evaluate(Base::timer.Progress()); }

    void Start(float time, const LerpableData<TDataType>& data, IUpdater& layer, bool track) {
        // Passes a linear curve explicitly, so one left from an earlier start is not reused.
        Start(time, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), data, layer, track);
    }
    void Start(float time, Engine::AnimationCurve curve, const LerpableData<TDataType>& data, IUpdater& layer, bool track) {
        animationCurve = std::move(curve);
        // The first value is written at progress 0 without the curve; a curve that begins at 0.2
        // shows from the first update.
        Base::Start(time, data, layer, track);
    }

protected:
    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

} // namespace Tarvo::Animations
