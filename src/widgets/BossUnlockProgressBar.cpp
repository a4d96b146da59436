#include "src/widgets/BossUnlockProgressBar.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "src/widgets/FallbackSprite.h"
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
    // Tested apart from loading because the loaded sprite may be the fallback. The result decides
    // only the tint: a picture that exists is drawn in white, an absent one gets standInTint.
    const bool present = FallbackSprite::Exists(path);
    // No boss at all (every boss beaten) is nothing to report.
    image->SetSprite(path.empty() ? Engine::Sprite::Load(fallback) : FallbackSprite::Load(path, std::string(fallback), "Boss image"));
    image->SetColor(present ? Engine::Color::white() : standInTint);
}

} // namespace Tarvo::Velorun::UI
