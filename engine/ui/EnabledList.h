#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

// The enabled components of one kind, for the passes the canvas module runs over them each frame.
template <class T>
class EnabledList {
public:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) { std::erase(Items(), item); }
};

} // namespace Engine
