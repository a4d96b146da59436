#pragma once

#include "engine/core/Object.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/ui/UIWindowParameters.h"

#include <climits>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tarvo::Velorun::UI {

class ProgressBarWidget;
class ProgressBarWidgetValueDamper;

// The screen over a running race: the level progress bar gliding after the player's progress, and the
// speed as a number and a radial gauge. The player's place sits on it as a widget of its own.
class GameplayScreenUI : public UIAnimatedWindowBase {
public:
    struct Parameters : UIWindowParameters {
        explicit Parameters(int totalCars = 0) : totalCarsNumber(totalCars) {}
        int totalCarsNumber;
    };

    // The label is the bare whole number.
    static constexpr std::string_view CarSpeedLabelTextFormat = "{0}";

    Engine::Ref<ProgressBarWidget> levelProgressBarUI;
    // Seconds the bar takes to settle on a new progress.
    float valueSmoothingTime = 0.35f;
    Engine::Ref<Engine::Text> carSpeedLabel;
    Engine::Ref<Engine::Image> carSpeedFillImg;

    GameplayScreenUI();
    ~GameplayScreenUI() override;

    void InitInternal() override;
    // Keeps the record when it is this window's own, else none.
    void ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) override;

    void OnLevelProgressChanged(float levelProgress);
    void OnPlayerCarSpeedChanged(float carSpeed);
    // For a control on the window: takes touches again and respawns the player's car at once.
    void TriggerPlayerRespawn();

    const Parameters* WindowParameters() const { return windowParameters.get(); }
    const ProgressBarWidgetValueDamper* ProgressDamper() const { return progressBarWidgetValueDamper.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Parameters> windowParameters;
    std::unique_ptr<ProgressBarWidgetValueDamper> progressBarWidgetValueDamper;
    // The whole number on the label; the label is written only when it changes.
    int shownSpeed = INT_MIN;
    // Kept between writes: a few digits stay in its own buffer, so a new speed takes nothing from the heap.
    std::string speedText;
};

} // namespace Tarvo::Velorun::UI
