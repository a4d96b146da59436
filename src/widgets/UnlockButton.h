#pragma once

#include "engine/core/Object.h"
#include "src/widgets/AnimatedButton.h"

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// A purchase button whose look follows whether it can be pressed: one state is shown while it is
// interactable, the other while it is not.
class UnlockButton : public AnimatedButton {
public:
    Engine::Ref<Engine::RectTransform> activeState;
    Engine::Ref<Engine::RectTransform> inactiveState;

    void Awake() override;
    // Again, for states wired after the button was made.
    void Start() override;
    // Catches up with Interactable, which callers set without telling the button.
    void Update() override;
    void SetState(bool active);

private:
    bool isActiveState = false;
};

} // namespace Tarvo::Velorun::UI
