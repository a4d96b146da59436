// The popups the controller opens over the current screen, defined here since they know the windows.
#include "src/ui/UIController.h"

#include "src/screens/NotEnoughMoneyScreenUI.h"

namespace Tarvo::Velorun::UI {

void UIController::ShowNoMoneyPopup(Action<> onFinish) {
    ShowPopup<NotEnoughMoneyScreenUI>(std::make_shared<NotEnoughMoneyScreenUI::Parameters>(), std::move(onFinish));
}

} // namespace Tarvo::Velorun::UI
