#include "src/widgets/LeagueIconSprite.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

#include <filesystem>
#include <set>

namespace Tarvo::Velorun::UI {

std::shared_ptr<Engine::Sprite> LeagueIconSprite::Load(const std::string& path) {
    static std::set<std::string> reported;
    // Asked only when its document is there, so a missing icon gives this one line and not the loader's too.
    const bool present = Engine::Resources::IsValidPath(path) &&
                         std::filesystem::exists(Engine::Resources::Root() / (path + ".json"));
    if (present)
        if (auto sprite = Engine::Sprite::Load(path)) return sprite;
    if (reported.insert(path).second)
        Engine::Debug::LogError("League icon '" + path + "' is missing; showing " + std::string(Fallback));
    return Engine::Sprite::Load(Fallback);
}

} // namespace Tarvo::Velorun::UI
