#include "src/screens/NotEnoughMoneyScreenUI.h"

namespace Tarvo::Velorun::UI {

void NotEnoughMoneyScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (closeBtn) closeBtn->Clicked.Subscribe(Action<>(this, &NotEnoughMoneyScreenUI::Finish));
}

void NotEnoughMoneyScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
}

void NotEnoughMoneyScreenUI::Finish() {
    // Taken first: a second tap while the popup hides must not call the owner again.
    auto finishing = std::move(windowParameters);
    if (finishing && finishing->onFinish) finishing->onFinish();
}

} // namespace Tarvo::Velorun::UI
