/*
 * Builds the clips and the state machine that a window's animation runs on. Fade makes a clip that
 * moves alpha between two values and fires an event at its end; Controller joins such clips into a
 * cycle of states that one trigger moves forward. The two meet in AlphaProperty, which Fade keys
 * by name and Controller registers with the code that applies it.
 */
#include "src/screens/WindowClips.h"

#include "engine/animator/AnimatorProperties.h"
#include "engine/ui/CanvasGroup.h"
#include "src/ui/UIAnimatedWindowBase.h"

namespace Tarvo::Velorun::UI {

std::shared_ptr<Engine::AnimationClip> WindowClips::Fade(const std::string& name, float duration, float alphaFrom,
                                                         float alphaTo, const std::string& endEvent) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->AddKeys("", AlphaProperty, {{0.0f, alphaFrom}, {duration, alphaTo}});
    // The event shares its time with the last key, so a fade from 0 to 1 over 0.5 fires it at 0.5,
    // where alpha is keyed to 1.
    clip->AddEvent(duration, endEvent);
    clip->SetLength(duration);
    return clip;
}

std::shared_ptr<const Engine::AnimatorController> WindowClips::Controller(std::shared_ptr<Engine::AnimationClip> showing,
                                                                          std::shared_ptr<Engine::AnimationClip> shown,
                                                                          std::shared_ptr<Engine::AnimationClip> hiding) {
    Engine::AnimatorProperties::Register<Engine::CanvasGroup, float>(
        AlphaProperty, [](Engine::CanvasGroup& group, float alpha) { group.SetAlpha(alpha); });

    // One trigger serves both transitions: the state it arrives in decides where it leads.
    const std::string trigger(UIAnimatedWindowBase::AnimationCompletionTriggerID);
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle", nullptr);
    controller->AddState("Shown", std::move(shown));
    controller->AddState(std::string(UIAnimatedWindowBase::ShowingAnimPropertyID), std::move(showing))
        .AddTransition("Shown")
        .AddCondition(trigger, Engine::AnimatorConditionMode::If);
    controller->AddState(std::string(UIAnimatedWindowBase::HidingAnimationPropertyID), std::move(hiding))
        .AddTransition("Idle")
        .AddCondition(trigger, Engine::AnimatorConditionMode::If);
    controller->SetDefaultState("Idle");
    return controller;
}

} // namespace Tarvo::Velorun::UI
