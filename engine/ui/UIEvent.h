#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

// A list of listeners an interface element calls (a click, a changed value). Listeners removed while
// it runs are skipped; ones added while it runs wait for the next call.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // The id is what RemoveListener takes.
    int AddListener(Listener listener) {
        // Not into the list being walked: growing it would move the listener that is running.
        (depth > 0 ? added : entries).push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(int id) {
        for (auto* list : {&entries, &added})
            for (auto& e : *list)
                if (e.id == id) e.call = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto* list : {&entries, &added})
            for (auto& e : *list) e.call = nullptr;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (const auto* list : {&entries, &added})
            for (const auto& e : *list) n += e.call ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++depth;
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i)
            if (entries[i].call) entries[i].call(args...);
        --depth;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener call;
    };
    void Compact() {
        if (depth > 0) return;
        for (auto& e : added) entries.push_back(std::move(e));
        added.clear();
        std::erase_if(entries, [](const Entry& e) { return !e.call; });
    }

    std::vector<Entry> entries;
    std::vector<Entry> added;
    int lastId = 0;
    int depth = 0;
};

} // namespace Engine
