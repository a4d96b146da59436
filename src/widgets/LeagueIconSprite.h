#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Tarvo::Velorun::UI {

// A league's icon by the sprite path the league icon bank gives; a missing one shows the finish flag.
class LeagueIconSprite {
public:
    static constexpr const char* Fallback = "UI/Sprites/IconFlag";

    static std::shared_ptr<Engine::Sprite> Load(const std::string& path);
};

} // namespace Tarvo::Velorun::UI
