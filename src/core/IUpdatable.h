#pragma once

namespace Tarvo {

// One unit of per-frame work, driven by the update layer it is registered with.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    // Consulted before every update: true drops the object from its update system.
    virtual bool CanBeRemovedFromUpdate() const = 0;
    virtual void UpdateObject(float deltaTime) = 0;
};

// An updatable that may be registered from several places; the flag keeps registration idempotent.
class IRegisterableUpdatable : public IUpdatable {
public:
    virtual bool IsRegistered() const = 0;
    virtual void SetIsRegistered(bool registered) = 0;
};

class IUpdater {
public:
    virtual ~IUpdater() = default;
    virtual void AddToUpdate(IUpdatable* updatable) = 0;
    virtual void RemoveFromUpdate(IUpdatable* updatable) = 0;
    virtual void Clear() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace Tarvo
