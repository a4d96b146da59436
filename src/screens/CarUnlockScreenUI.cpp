/*
 * Fills in the bought car's name and stats as soon as the parameters are applied, then starts
 * loading the scene; the copy of the car is spawned from the load's callback, so the texts do not
 * wait for the picture. The parameters are kept because that callback and Finish both read them
 * later. Finish only reports through onFinish and does not hide the window itself.
 */
#include "src/screens/CarUnlockScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/level/Constants.h"
#include "src/progression/Car.h"
#include "src/progression/CarBank.h"
#include "src/render_scenes/PreviewCarCopy.h"
#include "src/render_scenes/RenderScene.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/SingleObjectRenderScene.h"

namespace Tarvo::Velorun::UI {

void CarUnlockScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (backBtn) backBtn->Clicked.Subscribe(Action<>(this, &CarUnlockScreenUI::Finish));
}

void CarUnlockScreenUI::Show(std::shared_ptr<UIWindowParameters> parameters) {
    finished = false;
    UIAnimatedWindowBase::Show(std::move(parameters));
}

void CarUnlockScreenUI::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> parameters) {
    // Parameters of another type, or none, leave this null: nothing is filled in or loaded, and
    // Finish has no onFinish to call.
    windowParameters = std::dynamic_pointer_cast<Parameters>(std::move(parameters));
    if (!windowParameters) {
        Engine::Debug::LogError("CarUnlockScreenUI needs its own Parameters");
        return;
    }
    const Car* car = CarBank::Instance().GetItemT(windowParameters->carId);
    if (carTxt) carTxt->SetText(car ? car->carName : std::string());
    if (specPanel) specPanel->SetCar(windowParameters->carId);
    if (!renderLoader) {
        Engine::Debug::LogError("CarUnlockScreenUI has no render scene loader: the car is not shown");
        return;
    }
    // The loader's routine may outlive this window.
    renderLoader->Load([self = Engine::Ref<CarUnlockScreenUI>(this)] {
        if (self) self->OnRenderLoadFinish();
    });
}

void CarUnlockScreenUI::OnRenderLoadFinish() {
    auto* scene = dynamic_cast<SingleObjectRenderScene*>(renderLoader->CurrentRenderScene());
    if (!scene || !windowParameters) {
        if (!scene) Engine::Debug::LogError("The scene of CarUnlockScreenUI is not a SingleObjectRenderScene");
        return;
    }
    scene->EnableRender();
    // Only tier 0 of the car is presented. If the bank has no such tier, nothing is spawned,
    // though rendering is already on.
    if (const CarTier* tier = CarBank::Instance().GetCarTier(windowParameters->carId, 0))
        PreviewCarCopy::Spawn(*scene, *tier, Constants::GarageSceneLayer());
}

void CarUnlockScreenUI::ShowedCallback() {
    UIAnimatedWindowBase::ShowedCallback();
    if (onShown) onShown();
}

void CarUnlockScreenUI::Hide() {
    UIAnimatedWindowBase::Hide();
    if (RenderScene* scene = renderLoader ? renderLoader->CurrentRenderScene() : nullptr) scene->DisableRender();
}

void CarUnlockScreenUI::Finish() {
    // A second tap before the hide has taken input away would end the offer twice.
    if (finished) return;
    // Set before the call, so an onFinish that leads back here stops at the check above.
    finished = true;
    if (windowParameters && windowParameters->onFinish) windowParameters->onFinish();
}

} // namespace Tarvo::Velorun::UI
