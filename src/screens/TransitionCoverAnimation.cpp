/*
 * Builds the animations of a full-screen cover: a fade in, a looping pulse of the dots and a fade
 * out, joined in one controller. The pulse finds its targets by path, so the names in DotPath must
 * match the layout.
 */
#include "src/screens/TransitionCoverAnimation.h"

#include "engine/math/Vector3.h"
#include "src/screens/WindowClips.h"

#include <vector>

namespace Tarvo::Velorun::UI {
namespace {

using T = TransitionCoverAnimation;

Engine::Vector3 Uniform(float scale) { return {scale, scale, 1.0f}; }

// Each dot swells and settles in turn, a fifth of a second apart.
std::shared_ptr<Engine::AnimationClip> PulseClip() {
    auto clip = std::make_shared<Engine::AnimationClip>("Shown");
    constexpr float Step = 0.2f;
    // Dot 1 starts to grow at 0.2, peaks at 0.4 and is at rest again at 0.6. Dot 2 rests at 0.8,
    // which leaves a pause of 0.1 before the loop; a fourth dot would end at 1.0, beyond
    // PulseLength.
    for (int i = 0; i < T::DotCount; ++i) {
        const float start = Step * static_cast<float>(i);
        std::vector<Engine::AnimationKey> keys;
        // Later dots are held at rest until their turn; dot 0 starts at 0 and would get two keys
        // at the same time.
        if (start > 0.0f) keys.push_back({0.0f, Uniform(T::DotRestScale)});
        keys.push_back({start, Uniform(T::DotRestScale)});
        keys.push_back({start + Step, Uniform(1.0f)});
        keys.push_back({start + 2.0f * Step, Uniform(T::DotRestScale)});
        keys.push_back({T::PulseLength, Uniform(T::DotRestScale)});
        clip->AddKeys(T::DotPath(i), "localScale", std::move(keys));
    }
    clip->SetLength(T::PulseLength);
    clip->SetLooping(true);
    return clip;
}

} // namespace

std::string TransitionCoverAnimation::DotName(int index) { return "Dot" + std::to_string(index); }

std::string TransitionCoverAnimation::DotPath(int index) {
    return std::string(PanelName) + "/" + SafeAreaName + "/" + DotsName + "/" + DotName(index);
}

const std::shared_ptr<const Engine::AnimatorController>& TransitionCoverAnimation::Controller() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = WindowClips::Controller(
        WindowClips::Fade("Showing", ShowingDuration, 0.0f, 1.0f, "ShowedCallback"), PulseClip(),
        WindowClips::Fade("Hiding", HidingDuration, 1.0f, 0.0f, "HiddenCallback"));
    return controller;
}

} // namespace Tarvo::Velorun::UI
