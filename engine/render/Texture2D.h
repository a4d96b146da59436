#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// RGBA8 pixels kept on the CPU and uploaded when first drawn or after Apply. Rows run bottom to top,
// as GL reads them.
class Texture2D : public Texture {
public:
    // Transparent black; a size below 1 is a programming error.
    Texture2D(int width, int height);
    ~Texture2D() override;

    // PNG, JPEG and the other formats stb_image reads. Null (and an error in the log) when it cannot.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);

    int width() const override { return pixelWidth; }
    int height() const override { return pixelHeight; }

    // Coordinates are clamped to the image.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    const std::vector<uint8_t>& GetPixels32() const { return pixels; }
    // Refuses a buffer that is not width * height * 4 bytes.
    bool SetPixels32(std::vector<uint8_t> rgba);
    // Copies a block of the current render target (RenderTexture::active(), or the window) and becomes
    // that size. Needs a current GL context.
    void ReadPixels(int x, int y, int width, int height);
    // Sends changed pixels to the GPU on the next draw.
    void Apply() { uploaded = false; }

    unsigned NativeTexture() override;

private:
    size_t Offset(int x, int y) const;

    int pixelWidth;
    int pixelHeight;
    std::vector<uint8_t> pixels;
    unsigned glTexture = 0;
    bool uploaded = false;
};

} // namespace Engine
