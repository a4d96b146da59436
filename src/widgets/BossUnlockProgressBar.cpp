#include "src/widgets/BossUnlockProgressBar.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "src/progression/BossParameters.h"

namespace Tarvo::Velorun::UI {

void BossUnlockProgressBar::Set(int currentCup, int maxCup, const BossParameters* bossParameters) {
    if (stickBar) stickBar->SetValue(currentCup, maxCup);
    const std::string none;
    ShowImage(bossAvatarImg.Get(), bossParameters ? bossParameters->Avatar : none, FallbackAvatar, avatarStandInTint);
    ShowImage(bossCarImg.Get(), bossParameters ? bossParameters->CarPreview : none, FallbackCarPreview, carStandInTint);
}

void BossUnlockProgressBar::ShowImage(Engine::Image* image, const std::string& path, std::string_view fallback,
                                      Engine::Color standInTint) {
    if (!image) return;
    // A path known to be missing is not asked for again, so the loader does not report it every time.
    if (!path.empty() && !missingPaths.contains(path)) {
        if (auto sprite = Engine::Sprite::Load(path)) {
            image->SetSprite(std::move(sprite));
            image->SetColor(Engine::Color::white());
            return;
        }
        missingPaths.insert(path);
        Engine::Debug::LogWarning("BossUnlockProgressBar on '" + gameObject()->name() + "': boss image '" + path +
                                  "' is missing, showing '" + std::string(fallback) + "'");
    }
    image->SetSprite(Engine::Sprite::Load(fallback));
    image->SetColor(standInTint);
}

} // namespace Tarvo::Velorun::UI
