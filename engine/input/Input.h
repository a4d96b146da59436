#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>

namespace Engine {

// What the game reads of the pointer and keys during one frame. The pointer is the first touch, or the
// left mouse button on a desktop; began and ended are true for exactly one frame each. Positions are
// screen pixels with the origin at the bottom left.
class Input {
public:
    static bool PointerHeld();
    static bool PointerBegan();
    static bool PointerEnded();
    static Vector2 PointerPosition();

    // Keys by SDL key code.
    static bool GetKey(int32_t key);
    static bool GetKeyDown(int32_t key);
    static bool GetKeyUp(int32_t key);

    // Sources (the window, a script) report here; the main loop's BeginFrame of the input module rolls
    // the per-frame flags before the sources of the new frame report.
    static void SetPointer(bool held, Vector2 position);
    static void SetKey(int32_t key, bool held);
    static void BeginFrame();
    static void Reset();
};

} // namespace Engine
