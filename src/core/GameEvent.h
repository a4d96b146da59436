#pragma once

#include "src/core/Action.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Tarvo::Events {

// A typed game-wide event. The handler list is never changed in place: subscribing and
// unsubscribing swap in a new list, so a raise walks exactly the handlers it began with.
template <class... Args>
class GameEvent {
public:
    using Handler = Action<Args...>;

    GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    // The same handler may be added several times; it then runs that many times per raise.
    void Subscribe(const Handler& handler) {
        if (!handler) return;
        Update([&handler](const std::shared_ptr<const List>& current) -> std::shared_ptr<const List> {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(handler);
            return next;
        });
    }

    // Removes the last equal handler; an unknown handler is ignored.
    void Unsubscribe(const Handler& handler) {
        Update([&handler](const std::shared_ptr<const List>& current) -> std::shared_ptr<const List> {
            if (!current) return current;
            for (auto it = current->rbegin(); it != current->rend(); ++it) {
                if (!(*it == handler)) continue;
                if (current->size() == 1) return nullptr;
                auto next = std::make_shared<List>(*current);
                next->erase(next->begin() + (current->rend() - it - 1));
                return next;
            }
            return current;
        });
    }

    // Drops every handler; a raise already under way still walks the list it began with.
    void Clear() { event.store(nullptr, std::memory_order_release); }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> handlers = event.load(std::memory_order_acquire);
        if (!handlers) return;
        for (const Handler& handler : *handlers) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    // Builds the next list from the current one and swaps it in, retrying if another thread got
    // there first. Returning the current list unchanged means there is nothing to do.
    template <class MakeNext>
    void Update(MakeNext makeNext) {
        std::shared_ptr<const List> current = event.load(std::memory_order_acquire);
        for (;;) {
            std::shared_ptr<const List> next = makeNext(current);
            if (next == current) return;
            if (event.compare_exchange_weak(current, next, std::memory_order_acq_rel, std::memory_order_acquire)) {
                return;
            }
        }
    }

    // Null while nobody listens.
    std::atomic<std::shared_ptr<const List>> event;
};

} // namespace Tarvo::Events
