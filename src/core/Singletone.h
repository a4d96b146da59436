#pragma once

#include "src/core/SingletonSlot.h"

#include <memory>

namespace Tarvo {

// Base of plain services created on first use: class Foo : public Singletone<Foo>.
template <class T>
class Singletone {
public:
    static T& Instance() { return EnsureInstanceCreated(); }

    static bool IsInstanceExists() { return static_cast<bool>(s_Instance); }

    static T& EnsureInstanceCreated() {
        if (!s_Instance) s_Instance.Set(std::make_unique<T>());
        return *s_Instance;
    }

protected:
    Singletone() = default;
    ~Singletone() = default;

private:
    static inline SingletonSlot<std::unique_ptr<T>> s_Instance;
};

} // namespace Tarvo
