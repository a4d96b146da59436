/*
 * Builds the countdown window's animator controller in code. The showing clip has an alpha and a
 * scale track for each number, laid end to end, and hiding is a plain fade. Both clips finish with
 * an event named after a window callback, and the tracks find their objects by path, so the
 * hierarchy has to keep the names in the header.
 */
#include "src/screens/CountdownScreenAnimation.h"

#include "engine/math/Vector3.h"
#include "src/screens/WindowClips.h"

#include <vector>

namespace Tarvo::Velorun::UI {
namespace {

using C = CountdownScreenAnimation;

Engine::Vector3 Uniform(float scale) { return {scale, scale, 1.0f}; }

std::shared_ptr<Engine::AnimationClip> CountdownClip() {
    auto clip = std::make_shared<Engine::AnimationClip>("Showing");
    // The window itself is fully opaque; the numbers carry the motion.
    clip->AddKeys("", WindowClips::AlphaProperty, {{0.0f, 1.0f}, {C::ShowingDuration, 1.0f}});
    for (int i = 0; i < C::NumberCount; ++i) {
        const float start = C::SecondsPerNumber * static_cast<float>(i);
        const float end = start + C::SecondsPerNumber;
        std::vector<Engine::AnimationKey> alpha;
        std::vector<Engine::AnimationKey> scale;
        // A later number needs keys at time 0 to stay invisible until its turn. The first starts
        // at 0 and would get two keys for the same moment.
        if (start > 0.0f) {
            alpha.push_back({0.0f, 0.0f});
            scale.push_back({0.0f, Uniform(C::PopScale)});
        }
        // Pop: in fast from large with a small dip below its size, then settle.
        alpha.push_back({start, 0.0f});
        // For "2", start is 1 and end is 2: it is opaque from 1.1 to 1.75 and gone at 2, just as
        // "1" begins.
        alpha.push_back({start + 0.1f, 1.0f});
        alpha.push_back({end - 0.25f, 1.0f});
        alpha.push_back({end, 0.0f});
        scale.push_back({start, Uniform(C::PopScale)});
        scale.push_back({start + 0.15f, Uniform(0.94f)});
        scale.push_back({start + 0.22f, Uniform(1.0f)});
        scale.push_back({end - 0.25f, Uniform(1.0f)});
        scale.push_back({end, Uniform(0.8f)});
        clip->AddKeys(C::NumberPath(i), WindowClips::AlphaProperty, std::move(alpha));
        clip->AddKeys(C::NumberPath(i), "localScale", std::move(scale));
    }
    clip->AddEvent(C::ShowingDuration, "ShowedCallback");
    clip->SetLength(C::ShowingDuration);
    return clip;
}

} // namespace

std::string CountdownScreenAnimation::NumberPath(int index) {
    // The index must be from 0 to NumberCount - 1, as the array access does not check it.
    return std::string(SafeAreaName) + "/" + NumbersName + "/" + Numbers[static_cast<size_t>(index)];
}

const std::shared_ptr<const Engine::AnimatorController>& CountdownScreenAnimation::Controller() {
    // Built on the first call and shared by later ones.
    static const std::shared_ptr<const Engine::AnimatorController> controller = WindowClips::Controller(
        CountdownClip(), nullptr, WindowClips::Fade("Hiding", HidingDuration, 1.0f, 0.0f, "HiddenCallback"));
    return controller;
}

} // namespace Tarvo::Velorun::UI
