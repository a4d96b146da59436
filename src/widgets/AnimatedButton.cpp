/*
 * Turns a pointer click into a press animation and click notifications, and the animation's end
 * into a second event.
 */
#include "src/widgets/AnimatedButton.h"

namespace Tarvo::Velorun::UI {

void AnimatedButton::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!interactable) return;
    PlayAnimationOnButtonClick::OnPointerClick(eventData);
    // The subclass hook runs before subscribers are told.
    OnClick();
    Clicked.Invoke();
}

void AnimatedButton::OnClickAnimationCompletedCallbeck() { ClickAnimationCompleted.Invoke(); }

void AnimatedButton::ClearAllEventsSubscriptions() {
    Clicked.Clear();
    ClickAnimationCompleted.Clear();
}

} // namespace Tarvo::Velorun::UI
