/*
 * Builds in code the animator that shows and hides a window. SampledKeys turns an ease into keys,
 * ScaleAndFadeClip combines a scale track and an alpha track with an event at the end, and Build
 * joins two such clips and an idle state into a controller. Controller hands out that one result,
 * made on the first call, so the clips hold nothing that belongs to a single window.
 */
#include "src/ui/UIWindowDefaultAnimation.h"

#include "engine/animator/AnimatorProperties.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "src/ui/UIAnimatedWindowBase.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun::UI {
namespace {

using Engine::AnimationKey;
using Engine::Ease;

// Samples per clip: the eases are drawn as straight lines between keys, fine enough at phone frame rates.
constexpr int KeySamples = 16;

template <class T, class MakeValue>
std::vector<AnimationKey> SampledKeys(float duration, Ease ease, MakeValue valueAt) {
    std::vector<AnimationKey> keys;
    // The inclusive bound gives 17 keys for 16 steps, so both ends of the clip are keyed. With a
    // duration of 0.3, i = 8 gives t = 0.5 and a key at 0.15 seconds.
    for (int i = 0; i <= KeySamples; ++i) {
        const float t = static_cast<float>(i) / KeySamples;
        keys.push_back({duration * t, T(valueAt(Engine::Easing::Evaluate(ease, t)))});
    }
    return keys;
}

std::shared_ptr<Engine::AnimationClip> ScaleAndFadeClip(const std::string& name, float duration, Ease scaleEase,
                                                        float scaleFrom, float scaleTo, Ease fadeEase, float alphaFrom,
                                                        float alphaTo, const char* endEvent) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->AddKeys("", "localScale", SampledKeys<Engine::Vector3>(duration, scaleEase, [&](float p) {
        // The eased progress p may pass 1 when the ease overshoots: going from 0.9 to 1.0, p = 1.1
        // gives a scale of 1.01.
        const float s = scaleFrom + (scaleTo - scaleFrom) * p;
        return Engine::Vector3{s, s, 1.0f};
    }));
    clip->AddKeys("", "CanvasGroup.alpha",
                  SampledKeys<float>(duration, fadeEase, [&](float p) { return alphaFrom + (alphaTo - alphaFrom) * p; }));
    // Placed at the same time as the last keys, so the end is reported when scale and alpha have
    // reached their final values.
    clip->AddEvent(duration, endEvent);
    clip->SetLength(duration);
    return clip;
}

std::shared_ptr<const Engine::AnimatorController> Build() {
    // The clips' alpha tracks refer to this property by name, so the same string must be used in
    // both places.
    Engine::AnimatorProperties::Register<Engine::CanvasGroup, float>(
        "CanvasGroup.alpha", [](Engine::CanvasGroup& group, float alpha) { group.SetAlpha(alpha); });

    using W = UIWindowDefaultAnimation;
    // Taken from UIAnimatedWindowBase instead of being spelled again, so the names here cannot
    // drift from the ones declared there.
    const std::string trigger(UIAnimatedWindowBase::AnimationCompletionTriggerID);
    const std::string showing(UIAnimatedWindowBase::ShowingAnimPropertyID);
    const std::string hiding(UIAnimatedWindowBase::HidingAnimationPropertyID);

    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle", nullptr);
    controller->AddState(showing, ScaleAndFadeClip(showing, W::ShowingDuration, Ease::OutBack, W::ShowingStartScale,
                                                   1.0f, Ease::OutQuad, 0.0f, 1.0f, "ShowedCallback"))
        .AddTransition("Idle")
        .AddCondition(trigger, Engine::AnimatorConditionMode::If);
    controller->AddState(hiding, ScaleAndFadeClip(hiding, W::HidingDuration, Ease::InQuad, 1.0f, W::HidingEndScale,
                                                  Ease::InQuad, 1.0f, 0.0f, "HiddenCallback"))
        .AddTransition("Idle")
        .AddCondition(trigger, Engine::AnimatorConditionMode::If);
    controller->SetDefaultState("Idle");
    return controller;
}

} // namespace

const std::shared_ptr<const Engine::AnimatorController>& UIWindowDefaultAnimation::Controller() {
    // A local static is initialised once, on first use, so Build and its property registration run
    // a single time.
    static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
    return controller;
}

} // namespace Tarvo::Velorun::UI
