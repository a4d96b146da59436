#pragma once

#include "src/core/IUpdatable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tarvo {

// A list of updatables advanced together; itself an updatable so the root updater can drive it.
//
// A pass runs every entry at most once, and one entry's registering or leaving never makes another skip
// its turn: during a pass a removal only marks its entry, and the list closes up when the pass ends.
class BaseUpdateSystem : public IUpdatable, public IUpdater {
public:
    bool CanBeRemovedFromUpdate() const override;
    // Entries that are null or ask to be removed are dropped. An entry added during the pass runs later in
    // it, unless it was taken out after its turn in this pass and put back: then it waits for the next.
    void UpdateObject(float deltaTime) override;
    // Appends unless already present.
    void AddToUpdate(IUpdatable* updatable) override;
    // Removes the first occurrence; during a pass the entry just does not run any more.
    void RemoveFromUpdate(IUpdatable* updatable) override;
    void Clear() override;
    virtual bool IsPaused() const;
    void Pause() override;
    void Resume() override;

    bool Contains(const IUpdatable* updatable) const;

protected:
    // Room is reserved up front so registering during a pass does not reallocate in the common case.
    explicit BaseUpdateSystem(std::size_t reservedCapacity);

    bool m_IsPaused = false;

private:
    enum class EntryState : std::uint8_t { Active, Removed, WaitingForNextPass };
    struct Entry {
        IUpdatable* updatable;
        EntryState state;
    };
    static constexpr std::size_t NotInPass = static_cast<std::size_t>(-1);

    bool InPass() const { return passIndex != NotInPass; }
    // The registered (not removed) entry of the updatable, or the end.
    std::vector<Entry>::const_iterator Find(const IUpdatable* updatable) const;
    bool HadItsTurnInThisPass(const IUpdatable* updatable) const;
    void EndPass();

    std::vector<Entry> updatables;
    // The entry whose turn it is, or NotInPass between passes.
    std::size_t passIndex = NotInPass;
};

} // namespace Tarvo
