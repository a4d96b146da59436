#include "src/widgets/ButtonDefaultClickAnimation.h"

#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "src/widgets/PlayAnimationOnButtonClick.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun::UI {
namespace {

using Engine::AnimationKey;
using Engine::Ease;

// Keys per part of the press: the eases are drawn as straight lines between them.
constexpr int KeySamples = 8;

Engine::Vector3 Uniform(float s) { return {s, s, 1.0f}; }

// Keys from `from` to `to` over [start, start + duration]; the first key is left out when asked, so two
// parts meet in one key.
void AppendScaleKeys(std::vector<AnimationKey>& keys, float start, float duration, float from, float to, Ease ease,
                     bool withFirst) {
    for (int i = withFirst ? 0 : 1; i <= KeySamples; ++i) {
        const float t = static_cast<float>(i) / KeySamples;
        keys.push_back({start + duration * t, Uniform(from + (to - from) * Engine::Easing::Evaluate(ease, t))});
    }
}

std::shared_ptr<const Engine::AnimatorController> Build() {
    using B = ButtonDefaultClickAnimation;
    const std::string click(PlayAnimationOnButtonClick::DefaultClickState);

    std::vector<AnimationKey> keys;
    AppendScaleKeys(keys, 0.0f, B::SquashDuration, 1.0f, B::PressedScale, Ease::OutQuad, true);
    AppendScaleKeys(keys, B::SquashDuration, B::SpringDuration, B::PressedScale, 1.0f, Ease::OutBack, false);
    auto clip = std::make_shared<Engine::AnimationClip>(click);
    clip->AddKeys("", "localScale", std::move(keys));
    clip->AddEvent(B::Duration, std::string(PlayAnimationOnButtonClick::ClickAnimationCompletedEvent));
    clip->SetLength(B::Duration);

    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState(click, clip).AddTransition("Idle").SetExitTime(1.0f);
    controller->SetDefaultState("Idle");
    return controller;
}

} // namespace

const std::shared_ptr<const Engine::AnimatorController>& ButtonDefaultClickAnimation::Controller() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = Build();
    return controller;
}

} // namespace Tarvo::Velorun::UI
