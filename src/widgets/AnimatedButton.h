#pragma once

#include "src/core/GameEvent.h"
#include "src/widgets/PlayAnimationOnButtonClick.h"

#include <string_view>

namespace Tarvo::Velorun::UI {

// A button that reports a tap twice: Clicked at once, ClickAnimationCompleted when its press animation
// has ended. Screens that must not react twice switch their input off on Clicked and act on
// ClickAnimationCompleted.
class AnimatedButton : public PlayAnimationOnButtonClick {
public:
    Events::GameEvent<> Clicked;
    Events::GameEvent<> ClickAnimationCompleted;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // Nothing while not interactable; otherwise the press animation from its start, OnClick, Clicked.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    virtual void OnClick() {}
    void OnClickAnimationCompletedCallbeck() override;
    virtual void ClearAllEventsSubscriptions();

    void PlayCustomAnimation(std::string_view animationState) { PlayState(animationState); }

private:
    bool interactable = true;
};

} // namespace Tarvo::Velorun::UI
