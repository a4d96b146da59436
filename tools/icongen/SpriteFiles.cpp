/*
 * Renders the sprites and writes each as a PNG with a JSON document beside it. WriteAllSprites
 * prepares the folder, encodes the drawn image in memory, builds the matching text and then writes
 * both, logging sizes as it goes. A folder that cannot be made ends the run at once, while a
 * failed file only turns the final result false.
 */
#include "tools/icongen/SpriteFiles.h"

#include <fstream>
#include <iostream>
#include <sstream>

// Static, so this copy of the writer never clashes with the engine's screenshot one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Tarvo::Velorun::IconGen {

namespace {

// The PNG writer's output callback: context is the string EncodePng passes in, and appending keeps
// the data whole if it comes in several pieces.
void Append(void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<const char*>(data), size); }

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode stops newline translation from altering PNG bytes. If opening fails, the stream
    // stays failed through the write and the check below reports it.
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.good()) return true;
    std::cerr << "icongen: cannot write " << path.string() << "\n";
    return false;
}

bool CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error code this overload reports file system errors there instead of throwing, and a
    // folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (!error) return true;
    std::cerr << "icongen: cannot create " << folder.string() << ": " << error.message() << "\n";
    return false;
}

} // namespace

std::string EncodePng(const Image& image) {
    std::string bytes;
    // Four channels and a stride of width * 4 match Image's tightly packed RGBA rows.
    stbi_write_png_to_func(Append, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return bytes;
}

std::string SliceDocument(const Sprite& sprite) {
    std::ostringstream text;
    const Border& b = sprite.border;
    // The border goes out as left, bottom, right, top, so readers must use that order. Names are
    // inserted unescaped and must not contain quotes or backslashes.
    text << "{\n"
         << "  \"texture\": \"" << SpriteFolder << "/" << sprite.name << ".png\",\n"
         << "  \"size\": [" << sprite.width << ", " << sprite.height << "],\n"
         << "  \"border\": [" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top << "],\n"
         << "  \"pixelsPerUnit\": 1\n"
         << "}\n";
    return text.str();
}

bool WriteAllSprites(const std::filesystem::path& resources) {
    const std::filesystem::path folder = resources / SpriteFolder;
    bool ok = true;
    size_t total = 0;
    for (const Sprite& sprite : AllSprites()) {
        // Sprites in a subfolder (Bosses/) need it made first.
        if (!CreateFolder((folder / sprite.name).parent_path())) return false;
        const std::string png = EncodePng(Draw(sprite));
        const std::string document = SliceDocument(sprite);
        // WriteFile stands before ok so that it still runs after an earlier failure; the other way
        // round, && would skip it.
        ok = WriteFile(folder / (sprite.name + ".png"), png) && ok;
        ok = WriteFile(folder / (sprite.name + ".json"), document) && ok;
        total += png.size() + document.size();
        const Border& b = sprite.border;
        std::cout << sprite.name << ": " << sprite.width << " x " << sprite.height << ", border " << b.left << " " << b.bottom
                  << " " << b.right << " " << b.top << ", " << png.size() << " bytes\n";
    }
    std::cout << AllSprites().size() << " sprites, " << total << " bytes in " << folder.string() << "\n";
    return ok;
}

} // namespace Tarvo::Velorun::IconGen
