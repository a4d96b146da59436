#pragma once

#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/progression/BossParameters.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"

#include <memory>

namespace Engine {
class Image;
class Text;
}

namespace Tarvo::Velorun::UI {

// Presents a boss that has just become due: its face, its car, its name and the coins beating it pays.
// Continue hides the window and hands over through onFinish, once per showing.
class BossUnlockScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        BossParameters boss;
        int rewardAmount = 0;
        Action<> onFinish;
    };

    // Shown where a boss image cannot be loaded.
    static constexpr const char* FallbackAvatar = "UI/Sprites/IconCrown";
    static constexpr const char* FallbackCarPreview = "UI/Sprites/IconCar";

    Engine::Ref<Engine::Image> avatarImg;
    Engine::Ref<Engine::Image> carImg;
    Engine::Ref<Engine::Text> rewardTxt;
    Engine::Ref<Engine::Text> bossName;
    Engine::Ref<AnimatedButton> continueBtn;

    void InitInternal() override;
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void Finish();

private:
    std::shared_ptr<Parameters> windowParameters;
    bool finished = false;
};

} // namespace Tarvo::Velorun::UI
