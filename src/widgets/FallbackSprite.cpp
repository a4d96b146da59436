/*
 * Load checks for the resource file, then tries the sprite; if either fails, it logs the path once
 * and returns the fallback sprite.
 */
#include "src/widgets/FallbackSprite.h"

#include "src/core/SingletonSlot.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

#include <filesystem>
#include <set>

namespace Tarvo::Velorun::UI {
namespace {

SingletonSlot<std::unique_ptr<std::set<std::string>>> s_Reported;

} // namespace

bool FallbackSprite::Exists(const std::string& path) {
    // A sprite's file is its path plus .json under the resource root. The empty and validity
    // checks come first, so a path that fails them is not looked up on disk.
    return !path.empty() && Engine::Resources::IsValidPath(path) &&
           std::filesystem::exists(Engine::Resources::Root() / (path + ".json"));
}

std::shared_ptr<Engine::Sprite> FallbackSprite::Load(const std::string& path, const std::string& fallback,
                                                     const std::string& what) {
    if (Exists(path))
        if (auto sprite = Engine::Sprite::Load(path)) return sprite;
    if (!s_Reported) s_Reported.Set(std::make_unique<std::set<std::string>>());
    // insert().second is true just for a path not reported before.
    if (s_Reported->insert(path).second)
        Engine::Debug::LogError(what + " '" + path + "' is missing; showing " + fallback);
    return Engine::Sprite::Load(fallback);
}

} // namespace Tarvo::Velorun::UI
