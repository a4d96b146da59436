#include "src/screens/LevelTransitionWindowUI.h"

#include "engine/core/Debug.h"

namespace Tarvo::Velorun::UI {

void LevelTransitionWindowUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    // A completion still due from an earlier showing must not lift this one before its own work is done.
    runner.Forget();
    UIAnimatedWindowBase::Show(std::move(parameters));
}

void LevelTransitionWindowUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    if (auto own = std::dynamic_pointer_cast<Parameters>(parameters)) delayedOperation = own->delayedOperation;
}

void LevelTransitionWindowUI::ShowedCallback() {
    UIAnimatedWindowBase::ShowedCallback();
    if (!delayedOperation) {
        // Nothing to wait for: lift the cover rather than hide the game for good.
        Engine::Debug::LogError("LevelTransitionWindowUI was shown without a delayed operation; hiding it");
        Hide();
        return;
    }
    runner.Start(delayedOperation, [this] { Hide(); });
}

void LevelTransitionWindowUI::Hide() {
    UIAnimatedWindowBase::Hide();
    runner.Forget();
    delayedOperation = nullptr;
}

} // namespace Tarvo::Velorun::UI
