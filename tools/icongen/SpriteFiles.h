#pragma once

#include "tools/icongen/SpriteSet.h"

#include <filesystem>
#include <string>

namespace Tarvo::Velorun::IconGen {

// Where the sprites live under resources/, and so the resource path their documents name.
inline const char* const SpriteFolder = "UI/Sprites";

// The image as PNG file bytes; the same image always gives the same bytes.
std::string EncodePng(const Image& image);

// The slice document stored next to the sprite's PNG:
//   {"texture": "UI/Sprites/Name.png", "size": [w, h], "border": [left, bottom, right, top], "pixelsPerUnit": 1}
std::string SliceDocument(const Sprite& sprite);

// Draws every sprite into `resources`/UI/Sprites as Name.png and Name.json. False, with the reason
// on standard error, when a file cannot be written.
bool WriteAllSprites(const std::filesystem::path& resources);

} // namespace Tarvo::Velorun::IconGen
