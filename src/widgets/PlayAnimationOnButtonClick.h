#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

#include <string>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Tarvo::Velorun::UI {

// Plays the click state of its animator when tapped. A button without an animator of its own gets the
// shared press animation (ButtonDefaultClickAnimation), whose end calls OnClickAnimationCompletedCallbeck.
class PlayAnimationOnButtonClick : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static constexpr std::string_view DefaultClickState = "Click";
    // The animation event at the end of the click state.
    static constexpr std::string_view ClickAnimationCompletedEvent = "OnClickAnimationCompletedCallbeck";

    // Scene-set before the object wakes; left empty, the object's own animator or the default one.
    Engine::Ref<Engine::Animator> m_Animator;
    std::string onClickAnimationProperty{DefaultClickState};

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // Called by the click state's closing animation event.
    virtual void OnClickAnimationCompletedCallbeck() {}

    Engine::Animator* animator() const { return m_Animator.Get(); }

protected:
    void Awake() override;
    // From the start of the state, also when it is already playing.
    void PlayState(std::string_view stateName);
};

} // namespace Tarvo::Velorun::UI
