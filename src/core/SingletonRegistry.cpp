#include "src/core/SingletonRegistry.h"

#include <utility>
#include <vector>

namespace Tarvo {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void SingletonRegistry::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void SingletonRegistry::ResetAllForTests() {
    // Taken out first: a destructor that touches another singleton may register it again.
    std::vector<std::function<void()>> resets = std::move(Resets());
    Resets().clear();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

std::size_t SingletonRegistry::PendingResetCount() { return Resets().size(); }

} // namespace Tarvo
