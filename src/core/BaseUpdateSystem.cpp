#include "src/core/BaseUpdateSystem.h"

#include <algorithm>

namespace Tarvo {

BaseUpdateSystem::BaseUpdateSystem(std::size_t reservedCapacity) { updatables.reserve(reservedCapacity); }

bool BaseUpdateSystem::CanBeRemovedFromUpdate() const { return false; }

void BaseUpdateSystem::UpdateObject(float deltaTime) {
    if (IsPaused()) return;
    for (std::size_t index = 0; index < updatables.size();) {
        IUpdatable* updatable = updatables[index];
        if (updatable == nullptr || updatable->CanBeRemovedFromUpdate()) {
            updatables.erase(updatables.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        updatable->UpdateObject(deltaTime);
        ++index;
    }
}

void BaseUpdateSystem::AddToUpdate(IUpdatable* updatable) {
    if (Contains(updatable)) return;
    updatables.push_back(updatable);
}

void BaseUpdateSystem::RemoveFromUpdate(IUpdatable* updatable) {
    const auto it = std::find(updatables.begin(), updatables.end(), updatable);
    if (it != updatables.end()) updatables.erase(it);
}

void BaseUpdateSystem::Clear() { updatables.clear(); }

bool BaseUpdateSystem::IsPaused() const { return m_IsPaused; }

void BaseUpdateSystem::Pause() { m_IsPaused = true; }

void BaseUpdateSystem::Resume() { m_IsPaused = false; }

bool BaseUpdateSystem::Contains(const IUpdatable* updatable) const {
    return std::find(updatables.begin(), updatables.end(), updatable) != updatables.end();
}

} // namespace Tarvo
