#include "src/screens/CarBossHUD.h"

#include "src/widgets/FallbackSprite.h"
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

std::shared_ptr<Engine::Sprite> LoadAvatar(const std::string& path) {
    return FallbackSprite::Load(path, CarBossHUD::FallbackAvatar, "Boss avatar");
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
