#pragma once

#include "engine/core/EngineModule.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string title = "Velorun";
    int width = 540;
    int height = 960;
    // Hidden windows still have a working context: offscreen rendering and tests.
    bool hidden = false;
};

// The SDL window with its OpenGL ES 3.0 context. It reads window events at the start of each frame
// (closing the window or Escape quits); the renderer draws and then asks it to present.
class Window : public EngineModule {
public:
    // Null (with the reason in the log) when there is no display to open a window on.
    static std::unique_ptr<Window> Open(const WindowSettings& settings);
    // True when a display server seems reachable; the caller falls back to headless otherwise.
    static bool DisplayAvailable();
    ~Window() override;

    void BeginFrame() override;
    // Shows the finished frame.
    void Present();

    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }

private:
    Window() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    long long pointerFinger = -1;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

} // namespace Engine
