/*
 * Runs the hit effect as a coroutine, stopping one still in progress first; a run stopped during
 * its wait never calls onEffectFinish.
 */
#include "src/cars/CarHitEffectHandlerBase.h"

namespace Tarvo::Velorun {

void CarHitEffectHandlerBase::RestartEffect() {
    if (effectRoutine.IsRunning()) StopCoroutine(effectRoutine);
    effectRoutine = StartCoroutine(PlayEffect());
}

Engine::Routine CarHitEffectHandlerBase::PlayEffect() {
    if (onEffectStart) onEffectStart();
    co_await Engine::Seconds(duration);
    if (onEffectFinish) onEffectFinish();
}

} // namespace Tarvo::Velorun
