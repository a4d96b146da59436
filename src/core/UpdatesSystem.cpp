/*
 * Feeds the engine clock's deltas into the matching pass of the root loop, which itself decides
 * whether it is paused.
 */
#include "src/core/UpdatesSystem.h"

#include "engine/core/Time.h"

namespace Tarvo {

void UpdatesSystem::Update() { loop.RunRegular(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime()); }

void UpdatesSystem::FixedUpdate() { loop.RunPhysics(Engine::Time::fixedDeltaTime()); }

void UpdatesSystem::LateUpdate() { loop.RunLateUpdate(Engine::Time::deltaTime()); }

} // namespace Tarvo
