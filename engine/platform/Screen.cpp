/*
 * Holds one process-wide pixel size. SetSize drops a size whole if either side is zero or
 * negative, so both stay positive.
 */
#include "engine/platform/Screen.h"

namespace Engine {
namespace {
int screenWidth = 1080;
int screenHeight = 1920;
} // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
Rect Screen::safeArea() { return {0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    screenWidth = width;
    screenHeight = height;
}

} // namespace Engine
