#include "src/screens/CarBossHUD.h"

#include "src/core/SingletonSlot.h"
#include "src/progression/BossFightHelper.h"
#include "src/progression/PlayerProfile.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace Tarvo::Velorun::UI {
namespace {

// Avatars already reported missing: each is reported once, not for every boss car that shows it.
SingletonSlot<std::unique_ptr<std::set<std::string>>> s_ReportedMissingAvatars;

bool SpriteExists(const std::string& path) {
    return !path.empty() && Engine::Resources::IsValidPath(path) &&
           std::filesystem::exists(Engine::Resources::Root() / (path + ".json"));
}

std::shared_ptr<Engine::Sprite> LoadAvatar(const std::string& path) {
    if (SpriteExists(path))
        if (auto sprite = Engine::Sprite::Load(path)) return sprite;
    if (!s_ReportedMissingAvatars) s_ReportedMissingAvatars.Set(std::make_unique<std::set<std::string>>());
    if (s_ReportedMissingAvatars->insert(path).second)
        Engine::Debug::LogError("Boss avatar '" + path + "' is missing; the boss billboard shows " + CarBossHUD::FallbackAvatar);
    return Engine::Sprite::Load(CarBossHUD::FallbackAvatar);
}

} // namespace

void CarBossHUD::OnBind(CarActor* /*car*/) {
    Engine::Image* image = bossImg.Get();
    if (!image) return;
    // The boss comes from the profile's boss progress; without a profile there is no boss to name.
    const BossParameters* boss = PlayerProfile::Current() ? BossFightHelper::CurrentBoss() : nullptr;
    image->SetSprite(LoadAvatar(boss ? boss->Avatar : std::string()));
}

void CarBossHUD::OnUnbind(CarActor* /*car*/) {}

} // namespace Tarvo::Velorun::UI
