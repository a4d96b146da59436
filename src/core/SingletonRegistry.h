#pragma once

#include <cstddef>
#include <functional>

namespace Tarvo {

// Every static singleton of the game registers how to drop its instance when it creates it, so tests
// can start from a clean slate through one hook instead of reaching into statics.
class SingletonRegistry {
public:
    static void RegisterReset(std::function<void()> reset);

    // Test-only: runs the registered resets, newest first, and forgets them.
    static void ResetAllForTests();

    // How many resets wait for the next ResetAllForTests; each live singleton holds exactly one.
    static std::size_t PendingResetCount();
};

} // namespace Tarvo
