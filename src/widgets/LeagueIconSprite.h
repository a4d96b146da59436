#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Tarvo::Velorun::UI {

// A league's icon by the sprite path the league icon bank gives. A path with no sprite behind it shows
// the finish flag instead, and is reported once per run, not on every refresh.
class LeagueIconSprite {
public:
    static constexpr const char* Fallback = "UI/Sprites/IconFlag";

    static std::shared_ptr<Engine::Sprite> Load(const std::string& path);
};

} // namespace Tarvo::Velorun::UI
