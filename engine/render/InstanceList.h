#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

// Every live instance of a render component, in creation order, so the renderer walks them without
// searching the scene. A component adds itself when built and removes itself when destroyed.
template <class T>
class InstanceList {
public:
    static void Add(T* instance) { Items().push_back(instance); }
    static void Remove(T* instance) { std::erase(Items(), instance); }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace Engine
