#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "src/widgets/ProgressStickBar.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Engine {
class Image;
class Sprite;
}

namespace Tarvo::Velorun {
class BossParameters;
}

namespace Tarvo::Velorun::UI {

// Cups collected toward the next boss, with the boss's face and car. A boss image that cannot be loaded
// shows a stand-in icon; each missing path is reported once per bar. The boss's own pictures are in full
// colour and show untinted; only the white stand-ins take the bar's tints.
class BossUnlockProgressBar : public Engine::Behaviour {
public:
    static constexpr std::string_view FallbackAvatar = "UI/Sprites/IconCrown";
    static constexpr std::string_view FallbackCarPreview = "UI/Sprites/IconCar";

    Engine::Ref<Engine::Image> bossAvatarImg;
    Engine::Ref<Engine::Image> bossCarImg;
    Engine::Ref<ProgressStickBar> stickBar;
    Engine::Color avatarStandInTint = Engine::Color::white();
    Engine::Color carStandInTint = Engine::Color::white();

    // Without a boss both images show their stand-ins.
    void Set(int currentCup, int maxCup, const BossParameters* bossParameters);

private:
    void ShowImage(Engine::Image* image, const std::string& path, std::string_view fallback, Engine::Color standInTint);
};

} // namespace Tarvo::Velorun::UI
