#pragma once

#include "engine/animator/AnimationClip.h"
#include "engine/animator/AnimatorController.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun::UI {

// Pieces the windows' own animator controllers are made of: fades of the window's canvas group, and a
// controller whose "Showing" and "Hiding" states end in the events the window base listens for.
class WindowClips {
public:
    // The property clips key to fade a canvas group; registered by Controller.
    static constexpr const char* AlphaProperty = "CanvasGroup.alpha";

    // The window's own canvas group from `alphaFrom` to `alphaTo` over `duration`, then `endEvent`.
    static std::shared_ptr<Engine::AnimationClip> Fade(const std::string& name, float duration, float alphaFrom,
                                                       float alphaTo, const std::string& endEvent);

    // "Idle" (the default, keys nothing), `showing` and `hiding`, named "Showing" and "Hiding" here;
    // the trigger "AnimationCompleted" leads from "Showing" to "Shown" (`shown`, may be null: keys
    // nothing) and from "Hiding" to "Idle".
    static std::shared_ptr<const Engine::AnimatorController> Controller(std::shared_ptr<Engine::AnimationClip> showing,
                                                                        std::shared_ptr<Engine::AnimationClip> shown,
                                                                        std::shared_ptr<Engine::AnimationClip> hiding);
};

} // namespace Tarvo::Velorun::UI
