#include "src/core/The.h"

#include "src/core/EventManager.h"
#include "src/core/ResourcesLoader.h"

namespace Tarvo {

// Each subsystem defines the accessors of its own services next to them (src/<subsystem>/The<Subsystem>.cpp),
// so the service locator itself depends on nothing above core.
EventManager& The::EventManager() { return Tarvo::EventManager::Instance(); }
ResourcesLoader& The::ResourcesLoader() { return Tarvo::ResourcesLoader::Instance(); }

} // namespace Tarvo
