#pragma once

#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/CarSpecValuePanel.h"

#include <memory>

namespace Engine {
class Text;
}

namespace Tarvo::Velorun {
class RenderSceneLoader;
}

namespace Tarvo::Velorun::UI {

// Presents a car just bought: a still copy of it in its own render scene, its name and its stats. Back
// hands over through onFinish, once per showing.
class CarUnlockScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        int carId = 0;
        Action<> onFinish;
    };

    Engine::Ref<AnimatedButton> backBtn;
    // Loads a SingleObjectRenderScene.
    Engine::Ref<RenderSceneLoader> renderLoader;
    Engine::Ref<Engine::Text> carTxt;
    Engine::Ref<CarSpecValuePanel> specPanel;
    // Raised once the window is fully shown.
    Action<> onShown;

    void InitInternal() override;
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;
    void ShowedCallback() override;
    void Hide() override;
    using UIAnimatedWindowBase::Hide;
    void Finish();

private:
    void OnRenderLoadFinish();

    std::shared_ptr<Parameters> windowParameters;
    bool finished = false;
};

} // namespace Tarvo::Velorun::UI
