/*
 * Awake settles which animator to use and hooks the completion event to it; a click then plays the
 * configured state, and the clip's closing event comes back as the virtual callback.
 */
#include "src/widgets/PlayAnimationOnButtonClick.h"

#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "src/widgets/ButtonDefaultClickAnimation.h"

namespace Tarvo::Velorun::UI {

void PlayAnimationOnButtonClick::Awake() {
    if (!m_Animator) m_Animator = GetComponent<Engine::Animator>();
    // An animator from the scene keeps its own controller and update mode; only one added here
    // gets the shared press.
    if (!m_Animator) {
        auto* own = gameObject()->AddComponent<Engine::Animator>();
        // Buttons answer at once also while the game is paused.
        own->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
        own->SetRuntimeAnimatorController(ButtonDefaultClickAnimation::Controller());
        m_Animator = own;
    }
    // The handler dies with this component.
    m_Animator->AddEventHandler(std::string(ClickAnimationCompletedEvent), this,
                                [this] { OnClickAnimationCompletedCallbeck(); });
}

void PlayAnimationOnButtonClick::OnPointerClick(Engine::PointerEventData&) { PlayState(onClickAnimationProperty); }

void PlayAnimationOnButtonClick::PlayState(std::string_view stateName) {
    if (m_Animator) m_Animator->Play(stateName);
}

} // namespace Tarvo::Velorun::UI
