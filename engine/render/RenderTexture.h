#pragma once

#include "engine/render/Texture.h"

namespace Engine {

// A colour texture with a depth buffer that cameras draw into. GL objects are made on first use.
class RenderTexture : public Texture {
public:
    // A size below 1 is a programming error.
    RenderTexture(int width, int height);
    // No camera keeps drawing into a destroyed texture.
    ~RenderTexture() override;

    int width() const override { return pixelWidth; }
    int height() const override { return pixelHeight; }

    // False (and an error in the log) when the driver refuses the framebuffer.
    bool Create();
    bool IsCreated() const { return framebuffer != 0; }
    // Frees the GL objects; the next use makes them again.
    void Release();

    unsigned NativeTexture() override;
    unsigned Framebuffer();

    // The target reads go to; null is the window.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);
    // Binds the active target for drawing and reading.
    static void BindActive();

private:
    int pixelWidth;
    int pixelHeight;
    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depth = 0;
};

} // namespace Engine
