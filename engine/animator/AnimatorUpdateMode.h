#pragma once

namespace Engine {

// Normal follows scaled time; UnscaledTime keeps animating while the game is paused (time scale 0).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

} // namespace Engine
