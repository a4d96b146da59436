#pragma once

#include "src/ui/UIAnimatedWindowBase.h"

namespace Tarvo::Velorun::UI {

// Current while the boss countdown plays before a boss race. Its show animation is the countdown picture
// (CountdownScreenAnimation); the countdown's timing belongs to the boss scene.
class CountdownScreenUI : public UIAnimatedWindowBase {};

} // namespace Tarvo::Velorun::UI
