/*
 * Shows level progress and the player's speed from two events, listened to only while the window
 * is enabled. Progress becomes the target of a damper that runs in the LateUpdate layer and moves
 * the bar, while speed goes straight to the label and the gauge. OnEnable puts both displays back
 * to zero before it subscribes, and OnDisable takes back the registrations.
 */
#include "src/screens/GameplayScreenUI.h"

#include "src/cars/PlayerCarActor.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/EventManager.h"
#include "src/core/IRegisterableExtensions.h"
#include "src/core/The.h"
#include "src/core/UpdateLayersManager.h"
#include "src/widgets/ProgressBarWidget.h"
#include "src/widgets/ProgressBarWidgetValueDamper.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tarvo::Velorun::UI {
namespace {

// A whole bar per second at most.
constexpr float ProgressBarMaxSpeed = 1.0f;
// Far beyond any car, and well inside an int.
constexpr float SpeedLimitShown = 99999.0f;

} // namespace

GameplayScreenUI::GameplayScreenUI() = default;
GameplayScreenUI::~GameplayScreenUI() = default;

void GameplayScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    progressBarWidgetValueDamper =
        std::make_unique<ProgressBarWidgetValueDamper>(levelProgressBarUI.Get(), valueSmoothingTime, ProgressBarMaxSpeed);
}

void GameplayScreenUI::OnEnable() {
    // The damper is used below without a null check, so InitInternal must have run by this point.
    EnsureInit();
    progressBarWidgetValueDamper->Reset(0.0f);
    IRegisterableExtensions::AddToUpdate(progressBarWidgetValueDamper.get(), EUpdateLayer::LateUpdate);
    // The bar is set along with the damper, so it does not start from where the last showing left
    // it.
    if (ProgressBarWidget* bar = levelProgressBarUI.Get()) bar->SetNormalizedValue(0.0f);
    OnPlayerCarSpeedChanged(0.0f);
    auto& events = The::EventManager();
    events.LevelProgressChanged.Subscribe(Action<float>(this, &GameplayScreenUI::OnLevelProgressChanged));
    events.PlayerCarSpeedChanged.Subscribe(Action<float>(this, &GameplayScreenUI::OnPlayerCarSpeedChanged));
}

void GameplayScreenUI::OnDisable() {
    // The layers may be gone first when the whole game shuts down.
    if (progressBarWidgetValueDamper && UpdateLayersManager::Instance())
        IRegisterableExtensions::RemoveFromUpdate(progressBarWidgetValueDamper.get(), EUpdateLayer::LateUpdate);
    auto& events = The::EventManager();
    events.LevelProgressChanged.Unsubscribe(Action<float>(this, &GameplayScreenUI::OnLevelProgressChanged));
    events.PlayerCarSpeedChanged.Unsubscribe(Action<float>(this, &GameplayScreenUI::OnPlayerCarSpeedChanged));
}

void GameplayScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
}

void GameplayScreenUI::OnLevelProgressChanged(float levelProgress) {
    progressBarWidgetValueDamper->SetTargetValue(levelProgress);
}

void GameplayScreenUI::OnPlayerCarSpeedChanged(float carSpeed) {
    // A NaN passes through std::clamp, and casting it to int is undefined, so a speed that is not
    // finite counts as 0.
    const float speed = std::isfinite(carSpeed) ? std::clamp(carSpeed, -SpeedLimitShown, SpeedLimitShown) : 0.0f;
    // Floor also rounds negative speeds down: 87.9 gives 87, and -0.5 gives -1 where a plain cast
    // would give 0.
    const int whole = static_cast<int>(std::floor(speed));
    if (whole != shownSpeed && carSpeedLabel) {
        shownSpeed = whole;
        // "{0}" with one number is the number itself: written from its digits, without a format pass that
        // would build a new string every time the speed ticks over.
        static_assert(CarSpeedLabelTextFormat == "{0}");
        // The clamp leaves at most five digits and a sign, so to_chars cannot run out of room.
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, whole);
        speedText.assign(digits, written.ptr);
        carSpeedLabel->SetText(speedText);
    }
    if (Engine::Image* gauge = carSpeedFillImg.Get()) {
        const PlayerCarActor* car = The::PlayerCar();
        const float maxSpeed = car ? static_cast<float>(car->MaxSpeedByCarTier()) : 0.0f;
        // Uses the speed before rounding, so the gauge moves between two label values: 50 of 200
        // fills 0.25. Reversing clamps to 0, and a missing car or a zero maximum empties the gauge
        // instead of dividing by zero.
        gauge->SetFillAmount(maxSpeed > 0.0f ? Engine::Mathf::Clamp01(speed / maxSpeed) : 0.0f);
    }
}

void GameplayScreenUI::TriggerPlayerRespawn() {
    EnableWindowInput();
    // Without a player car, only the window's input is turned back on.
    if (PlayerCarActor* car = The::PlayerCar()) car->TriggerRespawn(0.0f);
}

} // namespace Tarvo::Velorun::UI
