#include "src/widgets/LeagueIconSprite.h"

#include "src/widgets/FallbackSprite.h"

namespace Tarvo::Velorun::UI {

std::shared_ptr<Engine::Sprite> LeagueIconSprite::Load(const std::string& path) {
    return FallbackSprite::Load(path, Fallback, "League icon");
}

} // namespace Tarvo::Velorun::UI
