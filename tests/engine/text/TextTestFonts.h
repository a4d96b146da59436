#pragma once

#include "engine/text/Font.h"

#include <memory>

namespace TextTest {

inline constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kCjkPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The packaged faces, loaded once for the whole test run (the CJK collection is several megabytes).
struct Fonts {
    std::shared_ptr<Engine::Font> regular;
    std::shared_ptr<Engine::Font> bold;
    std::shared_ptr<Engine::Font> cjk;
    // Regular with the bold face and the CJK fallback, as the game sets it up.
    std::shared_ptr<Engine::Font> chain;
};

inline const Fonts& PackagedFonts() {
    static const Fonts fonts = [] {
        Fonts f;
        f.regular = Engine::Font::LoadFromFile(kRegularPath);
        f.bold = Engine::Font::LoadFromFile(kBoldPath);
        f.cjk = Engine::Font::LoadFromFile(kCjkPath);
        f.chain = Engine::Font::LoadFromFile(kRegularPath);
        if (f.chain && f.bold && f.cjk) {
            f.chain->SetBoldFace(f.bold);
            f.chain->AddFallback(f.cjk);
        }
        return f;
    }();
    return fonts;
}

} // namespace TextTest
