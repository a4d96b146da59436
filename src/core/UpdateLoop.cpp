/*
 * Keeps four lists of systems it does not own and runs them with the deltas the caller passes in.
 * One pause flag gates the regular, physics and late passes alike, unscaled-time systems included.
 */
#include "src/core/UpdateLoop.h"

#include "engine/core/Time.h"

#include <cstddef>

namespace Tarvo {
namespace {

constexpr std::size_t kReservedSystems = 8;

void Append(std::vector<IUpdatable*>& systems, int& count, IUpdatable* system) {
    systems.push_back(system);
    ++count;
}

// Walks by index up to a count copied at the call, so a system appended during the walk, which may
// reallocate the vector, first runs on the next pass.
void RunAll(const std::vector<IUpdatable*>& systems, int count, float delta) {
    for (int i = 0; i < count; ++i) systems[static_cast<std::size_t>(i)]->UpdateObject(delta);
}

} // namespace

UpdateLoop::UpdateLoop() {
    regularUpdateSystems.reserve(kReservedSystems);
    unscaledTimeSystems.reserve(kReservedSystems);
    physicsUpdateSystems.reserve(kReservedSystems);
    lateUpdateUpdateSystems.reserve(kReservedSystems);
}

void UpdateLoop::AddRegularUpdateSystem(IUpdatable* system) { Append(regularUpdateSystems, systemsCount, system); }
void UpdateLoop::AddUnscaledTimeSystem(IUpdatable* system) { Append(unscaledTimeSystems, unscaledTimeSystemCount, system); }
void UpdateLoop::AddPhysicsSystem(IUpdatable* system) { Append(physicsUpdateSystems, physicsSystemCount, system); }
void UpdateLoop::AddLateUpdateSystem(IUpdatable* system) { Append(lateUpdateUpdateSystems, lateUpdateSystemCount, system); }

void UpdateLoop::RunRegular(float scaledDelta, float unscaledDelta) {
    // Checked once per pass: a system that pauses the loop midway does not hold back those after
    // it.
    if (isPaused) return;
    RunAll(regularUpdateSystems, systemsCount, scaledDelta);
    RunAll(unscaledTimeSystems, unscaledTimeSystemCount, unscaledDelta);
}

void UpdateLoop::RunPhysics(float fixedDelta) {
    if (isPaused) return;
    RunAll(physicsUpdateSystems, physicsSystemCount, fixedDelta);
}

void UpdateLoop::RunLateUpdate(float scaledDelta) {
    if (isPaused) return;
    RunAll(lateUpdateUpdateSystems, lateUpdateSystemCount, scaledDelta);
}

void UpdateLoop::Pause() {
    // A second Pause must not save again: had the scale been set to 0 since the first, it would
    // overwrite the 1 that Resume has to restore.
    if (isPaused) return;
    isPaused = true;
    savedTimeScale = Engine::Time::timeScale();
}

void UpdateLoop::Resume() {
    // Without a preceding Pause this would force a stale saved scale over the one in force.
    if (!isPaused) return;
    isPaused = false;
    Engine::Time::SetTimeScale(savedTimeScale);
}

bool UpdateLoop::IsPaused() const { return isPaused; }

} // namespace Tarvo
