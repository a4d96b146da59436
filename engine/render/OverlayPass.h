#pragma once

namespace Engine {

// Something drawn over the finished frame: after every camera and its post-process pass, before the
// screenshot and present. The renderer binds the window's framebuffer and a viewport of the screen size.
class IOverlayPass {
public:
    virtual ~IOverlayPass() = default;
    virtual void DrawOverlay(int width, int height) = 0;
};

} // namespace Engine
