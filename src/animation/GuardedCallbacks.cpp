/*
 * Runs the callbacks in list order, each in its own try block, and skips empty ones, so callers
 * need not filter their lists.
 */
#include "src/animation/GuardedCallbacks.h"

#include "engine/core/Debug.h"

#include <exception>
#include <string>

namespace Tarvo::Animations {

void InvokeGuarded(const std::vector<Action<>>& callbacks) {
    for (const Action<>& callback : callbacks) {
        try {
            if (callback) callback();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("Animation callback failed: ") + e.what());
        }
    }
}

} // namespace Tarvo::Animations
