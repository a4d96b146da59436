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
    if (bossAvatarImg) bossAvatarImg->SetSprite(LoadOr(bossParameters ? bossParameters->Avatar : none, FallbackAvatar));
    if (bossCarImg) bossCarImg->SetSprite(LoadOr(bossParameters ? bossParameters->CarPreview : none, FallbackCarPreview));
}

std::shared_ptr<Engine::Sprite> BossUnlockProgressBar::LoadOr(const std::string& path, std::string_view fallback) {
    // A path known to be missing is not asked for again, so the loader does not report it every time.
    if (!path.empty() && !missingPaths.contains(path)) {
        if (auto sprite = Engine::Sprite::Load(path)) return sprite;
        missingPaths.insert(path);
        Engine::Debug::LogWarning("BossUnlockProgressBar on '" + gameObject()->name() + "': boss image '" + path +
                                  "' is missing, showing '" + std::string(fallback) + "'");
    }
    return Engine::Sprite::Load(fallback);
}

} // namespace Tarvo::Velorun::UI
