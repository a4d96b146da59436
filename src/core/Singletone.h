#pragma once

#include "src/core/SingletonRegistry.h"

#include <memory>

namespace Tarvo {

// Base of plain services created on first use: class Foo : public Singletone<Foo>.
template <class T>
class Singletone {
public:
    static T& Instance() { return EnsureInstanceCreated(); }

    static bool IsInstanceExists() { return s_Instance != nullptr; }

    static T& EnsureInstanceCreated() {
        if (!s_Instance) {
            s_Instance = std::make_unique<T>();
            SingletonRegistry::RegisterReset([] { s_Instance.reset(); });
        }
        return *s_Instance;
    }

protected:
    Singletone() = default;
    ~Singletone() = default;

private:
    static inline std::unique_ptr<T> s_Instance;
};

} // namespace Tarvo
