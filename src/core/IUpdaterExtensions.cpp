#include "src/core/IUpdaterExtensions.h"

#include "src/core/SingletonSlot.h"

#include <utility>
#include <vector>

namespace Tarvo {
namespace {

class DelayedCallTimer final : public BaseTimer, public std::enable_shared_from_this<DelayedCallTimer> {
public:
    DelayedCallTimer(float delay, Action<> action) : BaseTimer(delay, true, std::move(action), false) {}

    void UpdateObject(float deltaTime) override {
        // The callback may leave the updater and make another delayed call, which lets go of this timer.
        const std::shared_ptr<DelayedCallTimer> keepAlive = shared_from_this();
        BaseTimer::UpdateObject(deltaTime);
    }
};

// Keeps delayed-call timers alive while their updater still lists them.
class DelayedCalls {
public:
    void Add(const BaseUpdateSystem& updater, std::shared_ptr<DelayedCallTimer> timer) {
        std::erase_if(calls, [](const Call& call) { return !call.updater->Contains(call.timer.get()); });
        calls.push_back({&updater, std::move(timer)});
    }

private:
    struct Call {
        const BaseUpdateSystem* updater;
        std::shared_ptr<DelayedCallTimer> timer;
    };

    std::vector<Call> calls;
};

SingletonSlot<std::unique_ptr<DelayedCalls>> s_Owner;

DelayedCalls& Owner() {
    if (!s_Owner) s_Owner.Set(std::make_unique<DelayedCalls>());
    return *s_Owner;
}

} // namespace

std::shared_ptr<BaseTimer> IUpdaterExtensions::CallActionDelayed(BaseUpdateSystem& updater, float delay, Action<> action) {
    auto timer = std::make_shared<DelayedCallTimer>(delay, std::move(action));
    updater.AddToUpdate(timer.get());
    Owner().Add(updater, timer);
    return timer;
}

} // namespace Tarvo
