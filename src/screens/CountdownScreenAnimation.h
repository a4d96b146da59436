#pragma once

#include "engine/animator/AnimatorController.h"

#include <array>
#include <memory>
#include <string>

namespace Tarvo::Velorun::UI {

// The countdown picture as the countdown window's show: a big "3", "2" and "1", one second each, each
// popping in from large and fading out as the next comes. Played in scaled time, so it keeps step with
// the boss scene's countdown of the same length.
class CountdownScreenAnimation {
public:
    static constexpr float SecondsPerNumber = 1.0f;
    static constexpr int NumberCount = 3;
    static constexpr float ShowingDuration = SecondsPerNumber * NumberCount;
    static constexpr float HidingDuration = 0.2f;
    // Each number starts this large and settles to 1 in its first fifth of a second.
    static constexpr float PopScale = 1.8f;

    static constexpr const char* SafeAreaName = "SafeArea";
    static constexpr const char* NumbersName = "Numbers";
    // In the order shown; their objects are named after them under NumbersName, under SafeAreaName.
    static constexpr std::array<const char*, NumberCount> Numbers = {"3", "2", "1"};
    // Below the window's object: "SafeArea/Numbers/2".
    static std::string NumberPath(int index);

    static const std::shared_ptr<const Engine::AnimatorController>& Controller();
};

} // namespace Tarvo::Velorun::UI
