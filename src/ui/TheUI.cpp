/*
 * Forwards the global accessor to the current UI controller instance.
 */
#include "src/core/The.h"

#include "src/ui/UIController.h"

namespace Tarvo {

Velorun::UI::UIController* The::UIController() { return Velorun::UI::UIController::Current(); }

} // namespace Tarvo
