/*
 * Defines the event hub's defaulted constructor and destructor out of line.
 */
#include "src/core/EventManager.h"

namespace Tarvo {

EventManager::EventManager() = default;
EventManager::~EventManager() = default;

} // namespace Tarvo
