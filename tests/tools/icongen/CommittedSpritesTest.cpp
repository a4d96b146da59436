#include "tools/icongen/SpriteFiles.h"
#include "tools/icongen/SpriteSet.h"

#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace Tarvo::Velorun::IconGen;

const std::filesystem::path kFolder = std::filesystem::path(VELORUN_SOURCE_RESOURCES) / SpriteFolder;
constexpr const char* CarIconFolder = "Cars/";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped PNGs are what the generator draws today: a hand-edited file, or a change to the code
// without running `icongen`, fails here.
TEST(IconGenCommitted, ShippedSpritesMatchTheGenerator) {
    for (const Sprite& sprite : AllSprites()) {
        const std::filesystem::path png = kFolder / (sprite.name + ".png");
        const std::shared_ptr<Engine::Texture2D> texture = Engine::Texture2D::LoadFromFile(png.string());
        ASSERT_NE(texture, nullptr) << png << " is missing or unreadable; run icongen";
        const Image drawn = Draw(sprite);
        ASSERT_EQ(texture->width(), drawn.width) << sprite.name;
        ASSERT_EQ(texture->height(), drawn.height) << sprite.name;
        // Textures keep the bottom row first; images the top row.
        const std::vector<uint8_t>& stored = texture->GetPixels32();
        const size_t rowBytes = static_cast<size_t>(drawn.width) * 4;
        int differing = 0;
        for (int y = 0; y < drawn.height; ++y)
            for (size_t i = 0; i < rowBytes; i += 4)
                if (std::memcmp(&stored[(drawn.height - 1 - y) * rowBytes + i], &drawn.rgba[y * rowBytes + i], 4) != 0) ++differing;
        EXPECT_EQ(differing, 0) << sprite.name << ": pixels differ from what icongen draws; run icongen";

        EXPECT_EQ(ReadText(kFolder / (sprite.name + ".json")), SliceDocument(sprite)) << sprite.name << ".json; run icongen";
    }
}

TEST(IconGenCommitted, SliceDocumentsParseAndNameTheirTexture) {
    for (const Sprite& sprite : AllSprites()) {
        const nlohmann::json document = nlohmann::json::parse(ReadText(kFolder / (sprite.name + ".json")), nullptr, false);
        ASSERT_TRUE(document.is_object()) << sprite.name;
        const std::string texture = document.value("texture", "");
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VELORUN_SOURCE_RESOURCES) / texture)) << texture;
        EXPECT_EQ(document.value("border", std::vector<int>{}),
                  (std::vector<int>{sprite.border.left, sprite.border.bottom, sprite.border.right, sprite.border.top}))
            << sprite.name;
        EXPECT_EQ(document.value("pixelsPerUnit", 0), 1) << sprite.name;
    }
}

// A sprite dropped or renamed in the code must not leave its old files behind.
TEST(IconGenCommitted, FolderHoldsOnlyTheSet) {
    std::set<std::string> expected;
    for (const Sprite& sprite : AllSprites()) {
        expected.insert(sprite.name + ".png");
        expected.insert(sprite.name + ".json");
    }
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kFolder)) {
        const std::string name = entry.path().lexically_relative(kFolder).generic_string();
        // The car icons are rendered by caricons, whose own tests keep that folder to the car bank.
        if (!entry.is_directory() && name.rfind(CarIconFolder, 0) != 0) found.insert(name);
    }
    EXPECT_EQ(found, expected);
}

} // namespace
