/*
 * Keeps an RGBA image in memory, 4 bytes a pixel with the bottom row first, and mirrors it to a GL
 * texture on demand. Pixels come from an image file, from single writes, from a whole buffer or
 * from the active render target. NativeTexture creates the GL texture at the first request and
 * sends the pixels when the uploaded flag is down.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// Clamps first, then adds a half to round to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives
// 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

Texture2D::Texture2D(int width, int height) : pixelWidth(width), pixelHeight(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("Texture2D needs a positive size");
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

Texture2D::~Texture2D() {
    // An image that was never asked for its GL texture makes no GL call here.
    if (glTexture) glDeleteTextures(1, &glTexture);
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb expand every file to RGBA, whatever number of channels it stores.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        Debug::LogError("Cannot read image '" + path + "': " + stbi_failure_reason());
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    // Files store the top row first; textures keep the bottom row first.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // With height 3, row 0 of the texture takes file row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(data + static_cast<size_t>(height - 1 - y) * rowBytes, rowBytes, texture->pixels.begin() + y * rowBytes);
    stbi_image_free(data);
    texture->SetName(path);
    return texture;
}

// Coordinates outside the image are clamped, so they reach the nearest edge pixel. In an image 4
// wide, (1, 2) lies at (2 * 4 + 1) * 4 = 36.
size_t Texture2D::Offset(int x, int y) const {
    x = std::clamp(x, 0, pixelWidth - 1);
    y = std::clamp(y, 0, pixelHeight - 1);
    return (static_cast<size_t>(y) * static_cast<size_t>(pixelWidth) + static_cast<size_t>(x)) * 4;
}

Color Texture2D::GetPixel(int x, int y) const {
    const uint8_t* p = pixels.data() + Offset(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color color) {
    uint8_t* p = pixels.data() + Offset(x, y);
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

// The buffer must match the current size exactly, width * height * 4 bytes; otherwise the image
// stays as it was.
bool Texture2D::SetPixels32(std::vector<uint8_t> rgba) {
    if (rgba.size() != pixels.size()) return false;
    pixels = std::move(rgba);
    return true;
}

// The image takes on the size of the region read, replacing its earlier size and contents.
void Texture2D::ReadPixels(int x, int y, int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("ReadPixels needs a positive size");
    pixelWidth = width;
    pixelHeight = height;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    RenderTexture::BindActive();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The GL copy is now out of date, so the next NativeTexture call sends the pixels again.
    uploaded = false;
}

unsigned Texture2D::NativeTexture() {
    if (!glTexture) glTexture = CreateLinearTexture(true);
    if (!uploaded) {
        glBindTexture(GL_TEXTURE_2D, glTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Respecifies the whole storage, so the same texture name stays valid after ReadPixels has
        // changed the size.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixelWidth, pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        uploaded = true;
    }
    return glTexture;
}

} // namespace Engine
