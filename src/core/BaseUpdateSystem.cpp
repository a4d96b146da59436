#include "src/core/BaseUpdateSystem.h"

#include <algorithm>

namespace Tarvo {

BaseUpdateSystem::BaseUpdateSystem(std::size_t reservedCapacity) { updatables.reserve(reservedCapacity); }

bool BaseUpdateSystem::CanBeRemovedFromUpdate() const { return false; }

void BaseUpdateSystem::UpdateObject(float deltaTime) {
    if (IsPaused()) return;
    // The pass ends here also when an updatable throws out of it.
    struct PassEnd {
        BaseUpdateSystem& system;
        ~PassEnd() { system.EndPass(); }
    } passEnd{*this};
    // The length is read at every step: entries added during the pass are appended and run in it. The
    // entry is read by index each time, since an update may append and so move the list.
    for (passIndex = 0; passIndex < updatables.size(); ++passIndex) {
        if (updatables[passIndex].state != EntryState::Active) continue;
        IUpdatable* updatable = updatables[passIndex].updatable;
        if (updatable == nullptr || updatable->CanBeRemovedFromUpdate()) {
            updatables[passIndex].state = EntryState::Removed;
            continue;
        }
        updatable->UpdateObject(deltaTime);
    }
}

void BaseUpdateSystem::EndPass() {
    passIndex = NotInPass;
    std::erase_if(updatables, [](const Entry& entry) { return entry.state == EntryState::Removed; });
    for (Entry& entry : updatables) entry.state = EntryState::Active;
}

void BaseUpdateSystem::AddToUpdate(IUpdatable* updatable) {
    if (Contains(updatable)) return;
    const bool waits = InPass() && HadItsTurnInThisPass(updatable);
    updatables.push_back({updatable, waits ? EntryState::WaitingForNextPass : EntryState::Active});
}

void BaseUpdateSystem::RemoveFromUpdate(IUpdatable* updatable) {
    const auto found = Find(updatable);
    if (found == updatables.end()) return;
    if (InPass())
        updatables[static_cast<std::size_t>(found - updatables.cbegin())].state = EntryState::Removed;
    else
        updatables.erase(found);
}

void BaseUpdateSystem::Clear() {
    if (!InPass()) {
        updatables.clear();
        return;
    }
    for (Entry& entry : updatables) entry.state = EntryState::Removed;
}

bool BaseUpdateSystem::IsPaused() const { return m_IsPaused; }

void BaseUpdateSystem::Pause() { m_IsPaused = true; }

void BaseUpdateSystem::Resume() { m_IsPaused = false; }

bool BaseUpdateSystem::Contains(const IUpdatable* updatable) const { return Find(updatable) != updatables.end(); }

std::vector<BaseUpdateSystem::Entry>::const_iterator BaseUpdateSystem::Find(const IUpdatable* updatable) const {
    return std::find_if(updatables.begin(), updatables.end(), [updatable](const Entry& entry) {
        return entry.updatable == updatable && entry.state != EntryState::Removed;
    });
}

bool BaseUpdateSystem::HadItsTurnInThisPass(const IUpdatable* updatable) const {
    // Its removed entry at or before the current one: it ran (or was due) in this pass already.
    const std::size_t end = std::min(passIndex + 1, updatables.size());
    for (std::size_t index = 0; index < end; ++index)
        if (updatables[index].updatable == updatable && updatables[index].state == EntryState::Removed) return true;
    return false;
}

} // namespace Tarvo
