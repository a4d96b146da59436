#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Tarvo::Velorun::UI {

// Pictures that may be missing from the resources (icons, boss portraits): a missing one shows a stand-in
// and is reported once per path and run, naming what it was for; the loader is not asked for it, so it
// adds no error line of its own.
class FallbackSprite {
public:
    // Whether there is a sprite at path.
    static bool Exists(const std::string& path);
    // The sprite at path, else the one at fallback.
    static std::shared_ptr<Engine::Sprite> Load(const std::string& path, const std::string& fallback, const std::string& what);
};

} // namespace Tarvo::Velorun::UI
