/*
 * Forwards The::InputController to the controller's own Instance, adding no state here.
 */
#include "src/core/The.h"

#include "src/input/InputController.h"

namespace Tarvo {

Velorun::Input::InputController& The::InputController() { return Velorun::Input::InputController::Instance(); }

} // namespace Tarvo
