#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The screen in pixels. Headless runs use a portrait phone screen; the window reports its own size.
class Screen {
public:
    static int width();
    static int height();
    // The part of the screen not covered by notches or system bars; the whole screen on a desktop.
    static Rect safeArea();
    static void SetSize(int width, int height);
};

} // namespace Engine
