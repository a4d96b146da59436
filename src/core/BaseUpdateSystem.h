#pragma once

#include "src/core/IUpdatable.h"

#include <cstddef>
#include <vector>

namespace Tarvo {

// A list of updatables advanced together; itself an updatable so the root updater can drive it.
class BaseUpdateSystem : public IUpdatable, public IUpdater {
public:
    bool CanBeRemovedFromUpdate() const override;
    // Entries that are null or ask to be removed are dropped in place; the list is re-read at every
    // step, so entries added during the pass run in it and removals close the list at once.
    void UpdateObject(float deltaTime) override;
    // Appends unless already present.
    void AddToUpdate(IUpdatable* updatable) override;
    // Removes the first occurrence at once.
    void RemoveFromUpdate(IUpdatable* updatable) override;
    void Clear() override;
    virtual bool IsPaused() const;
    void Pause() override;
    void Resume() override;

    bool Contains(const IUpdatable* updatable) const;

protected:
    // Room is reserved up front so registering during a pass does not reallocate in the common case.
    explicit BaseUpdateSystem(std::size_t reservedCapacity);

    std::vector<IUpdatable*> updatables;
    bool m_IsPaused = false;
};

} // namespace Tarvo
