#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Resources.h"

#include <stb/stb_image_write.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace UiTest {

// A resource folder of the test's own for sprite documents and their images; the previous root and an
// empty cache are put back afterwards.
class TempResourceRoot {
public:
    TempResourceRoot() : previous(Engine::Resources::Root()) {
        static int serial = 0;
        root = std::filesystem::temp_directory_path() /
               ("velorun_ui_resources_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(root);
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(root);
    }
    ~TempResourceRoot() {
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(previous);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempResourceRoot(const TempResourceRoot&) = delete;
    TempResourceRoot& operator=(const TempResourceRoot&) = delete;

    void WriteText(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // An image whose pixel (x, y), counted from the bottom left, has the colour the function gives.
    void WritePng(const std::string& path, int width, int height, const std::function<Engine::Color(int, int)>& pixel) const {
        std::vector<unsigned char> rgba;
        for (int row = height - 1; row >= 0; --row)
            for (int x = 0; x < width; ++x) {
                const Engine::Color c = pixel(x, row);
                for (float channel : {c.r, c.g, c.b, c.a})
                    rgba.push_back(static_cast<unsigned char>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f));
            }
        const std::filesystem::path file = root / path;
        std::filesystem::create_directories(file.parent_path());
        stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4);
    }

    // A 16 x 16 sprite at UI/Sprites/<name> with 4-pixel borders: red corners, green edges, a blue centre.
    void WriteSlicedSprite(const std::string& name) const {
        WritePng("UI/Sprites/" + name + ".png", 16, 16, [](int x, int y) {
            const bool edgeX = x < 4 || x >= 12;
            const bool edgeY = y < 4 || y >= 12;
            if (edgeX && edgeY) return Engine::Color::red();
            if (edgeX || edgeY) return Engine::Color::green();
            return Engine::Color::blue();
        });
        WriteText("UI/Sprites/" + name + ".json", R"({"texture": "UI/Sprites/)" + name +
                                                      R"(.png", "size": [16, 16], "border": [4, 4, 4, 4], "pixelsPerUnit": 1})");
    }

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};

} // namespace UiTest
