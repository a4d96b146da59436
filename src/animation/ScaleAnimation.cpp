/*
 * Turns single scale numbers into uniform vectors for the curve animation and ends the animation
 * when its target is switched off.
 */
#include "src/animation/ScaleAnimation.h"

#include "engine/core/GameObject.h"

namespace Tarvo::Animations {

void ScaleAnimation::Start(float time, float startScale, float targetScale, IUpdater& layer, bool track) {
    LerpByCurveAnimationBase::Start(time, GetLerpToData(Engine::Vector3::one() * startScale, Engine::Vector3::one() * targetScale),
                                    layer, track);
}

void ScaleAnimation::Start(float time, float targetScale, IUpdater& layer, bool track) {
    Start(time, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), targetScale, layer, track);
}

void ScaleAnimation::Start(float time, Engine::AnimationCurve curve, float targetScale, IUpdater& layer, bool track) {
    // Read once at the start, so a non-uniform scale blends into a uniform one. Without a target
    // the fallback avoids a null access, and the base Start then logs and returns.
    const Engine::Vector3 from = target ? target->localScale() : Engine::Vector3::one();
    LerpByCurveAnimationBase::Start(time, std::move(curve), GetLerpToData(from, Engine::Vector3::one() * targetScale), layer, track);
}

// When this turns false the base drops the animation and ends its tracking, without calling the
// completed listeners.
bool ScaleAnimation::TargetAvailable() const { return target && target->gameObject()->activeInHierarchy(); }

} // namespace Tarvo::Animations
