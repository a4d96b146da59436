#pragma once

namespace Tarvo {

// An object a pool hands out again whenever its own state says it is free.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    // Called once, right after the pool creates the object.
    virtual void Init() = 0;
    virtual bool CanBeUsed() const = 0;
};

} // namespace Tarvo
