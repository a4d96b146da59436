#pragma once

#include "engine/animator/AnimatorController.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun::UI {

// The show and hide of the windows that cover the whole screen while the game loads behind them: the
// window fades in, its dots pulse one after another while it stays up, and it fades out. Played in
// unscaled time; the layout names the dots as DotPath gives them.
class TransitionCoverAnimation {
public:
    static constexpr float ShowingDuration = 0.25f;
    static constexpr float HidingDuration = 0.25f;
    static constexpr int DotCount = 3;
    // One pass of the dots, looping while the cover is up.
    static constexpr float PulseLength = 0.9f;
    static constexpr float DotRestScale = 0.6f;

    static constexpr const char* PanelName = "Panel";
    static constexpr const char* SafeAreaName = "SafeArea";
    static constexpr const char* DotsName = "Dots";
    // "Dot0".."Dot2".
    static std::string DotName(int index);
    // Below the window's object: "Panel/SafeArea/Dots/Dot1".
    static std::string DotPath(int index);

    // Built once and shared by both windows.
    static const std::shared_ptr<const Engine::AnimatorController>& Controller();
};

} // namespace Tarvo::Velorun::UI
