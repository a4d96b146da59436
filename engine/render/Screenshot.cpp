/*
 * Reads the current render target back from the GPU into a temporary Texture2D and hands its bytes
 * to stb_image_write as a PNG. The implementation of that library is compiled into this
 * translation unit.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

bool Screenshot::SaveToPng(const std::string& path) {
    // Picks the size of the same target that ReadPixels binds, so the whole picture is covered.
    const RenderTexture* target = RenderTexture::active();
    const int width = target ? target->width() : Screen::width();
    const int height = target ? target->height() : Screen::height();
    Texture2D image(width, height);
    image.ReadPixels(0, 0, width, height);
    // GL rows run bottom up; image files top down.
    stbi_flip_vertically_on_write(1);
    const bool written = stbi_write_png(path.c_str(), width, height, 4, image.GetPixels32().data(), width * 4) != 0;
    // The flip flag is global to stb, so it is put back for other writers.
    stbi_flip_vertically_on_write(0);
    if (!written) Debug::LogError("Cannot write screenshot '" + path + "'");
    return written;
}

} // namespace Engine
