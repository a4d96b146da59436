// Stands in for the road-map popup until the road map lands with its own launcher.
#include "src/ui/UIController.h"

namespace Tarvo::Velorun::UI {

void UIController::ShowLeagueUnlockPopup(Action<> onFinish) {
    if (onFinish) onFinish();
}

} // namespace Tarvo::Velorun::UI
