#include "src/services/Orvane.h"

#include "src/core/SingletonRegistry.h"

namespace Tarvo::Velorun::Services {
namespace {
bool initialized = false;
}

void Orvane::Start() {
    if (initialized) return;
    initialized = true;
    SingletonRegistry::RegisterReset([] { initialized = false; });
}

bool Orvane::IsInitialized() { return initialized; }

} // namespace Tarvo::Velorun::Services
