#pragma once

#include "src/core/SingletonRegistry.h"

#include <utility>

namespace Tarvo {

// Base of plain services created on first use: class Foo : public Singletone<Foo>.
template <class T>
class Singletone {
public:
    static T& Instance() { return EnsureInstanceCreated(); }

    static bool IsInstanceExists() { return s_Instance != nullptr; }

    static T& EnsureInstanceCreated() {
        if (!s_Instance) {
            s_Instance = new T();
            SingletonRegistry::RegisterReset([] { delete std::exchange(s_Instance, nullptr); });
        }
        return *s_Instance;
    }

protected:
    Singletone() = default;
    ~Singletone() = default;

private:
    // Deliberately not destroyed at exit: services live until the process ends, and other statics may
    // still reach them while they are torn down.
    static inline T* s_Instance = nullptr;
};

} // namespace Tarvo
