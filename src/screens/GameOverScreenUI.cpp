/*
 * The click turns the window's input off, and the end of the button's animation calls onFinish
 * from the parameters applied last.
 */
#include "src/screens/GameOverScreenUI.h"

#include "src/widgets/AnimatedButton.h"

namespace Tarvo::Velorun::UI {

void GameOverScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (!nextButton) return;
    nextButton->Clicked.Subscribe(Action<>(static_cast<UIAnimatedWindowBase*>(this), &UIAnimatedWindowBase::DisableWindowInput));
    nextButton->ClickAnimationCompleted.Subscribe(Action<>(this, &GameOverScreenUI::Finish));
}

void GameOverScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
}

void GameOverScreenUI::Finish() {
    // Parameters of another type were cast to null, so then nothing is called.
    if (windowParameters && windowParameters->onFinish) windowParameters->onFinish();
}

} // namespace Tarvo::Velorun::UI
