/*
 * Each start takes a new generation number, and its completion passes only while that number is
 * current.
 */
#include "src/screens/DelayedOperationRunner.h"

namespace Tarvo::Velorun::UI {

void DelayedOperationRunner::Start(std::shared_ptr<IDelayedOperation> operation, Action<> onCompleted) {
    const unsigned mine = ++*generation;
    const std::weak_ptr<unsigned> token = generation;
    operation->Start([token, mine, onCompleted] {
        const std::shared_ptr<unsigned> current = token.lock();
        if (!current || *current != mine) return;
        // Moved on before the callback, so a second report no longer matches.
        ++*current;
        if (onCompleted) onCompleted();
    });
}

void DelayedOperationRunner::Forget() { ++*generation; }

} // namespace Tarvo::Velorun::UI
