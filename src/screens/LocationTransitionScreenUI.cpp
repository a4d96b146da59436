#include "src/screens/LocationTransitionScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Tarvo::Velorun::UI {

void LocationTransitionScreenUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    // A completion still due from an earlier showing must not lift this one before its own work is done.
    runner.Forget();
    UIAnimatedWindowBase::Show(std::move(parameters));
    transform()->SetAsLastSibling();
}

void LocationTransitionScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(parameters);
}

void LocationTransitionScreenUI::ShowedCallback() {
    UIAnimatedWindowBase::ShowedCallback();
    const std::shared_ptr<Parameters> shown = std::move(windowParameters);
    windowParameters = nullptr;
    if (!shown || !shown->delayedOperation) {
        // Nothing to wait for: lift the cover rather than hide the game for good.
        Engine::Debug::LogError("LocationTransitionScreenUI was shown without a delayed operation; hiding it");
        Hide();
        return;
    }
    runner.Start(shown->delayedOperation, [this] { Hide(); });
}

} // namespace Tarvo::Velorun::UI
