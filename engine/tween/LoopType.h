#pragma once

namespace Engine {

// How a looping tween starts its next pass: again from the start, or back the way it came.
enum class LoopType { Restart, Yoyo };

} // namespace Engine
