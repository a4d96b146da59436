/*
 * Remembers what the garage asked for (car, visibility, tire, skin and neon) and applies it once
 * there is something to apply it to. SetCar and SetShown act at once on a loaded scene; otherwise
 * their request waits in a field until OnSceneLoaded picks it up. SetCar itself starts no load:
 * that takes Preload or SetShown(true). ShowCar builds the car and dresses it from the remembered
 * ids, so the Apply calls may come before or after the car is there.
 */
#include "src/render_scenes/GarageCarPreview.h"

#include "src/cars/CarVisualConfigurator.h"
#include "src/core/Action.h"
#include "src/core/ObjectExtensions.h"
#include "src/level/Constants.h"
#include "src/localization/LocalizedText.h"
#include "src/progression/CarBank.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UpgradeCarHelper.h"
#include "src/render_scenes/PreviewCarCopy.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/SingleObjectRenderScene.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace Tarvo::Velorun {

namespace {

// The neon that gives no light: only then does the stage's shadow show under the car.
constexpr int NoLightNeonId = 1;

} // namespace

bool GarageCarPreview::IsSceneLoading() const { return carRenderScene && carRenderScene->IsLoading(); }

// Null while the loader's completion callback runs, because the loader marks itself loaded after
// that callback returns.
SingleObjectRenderScene* GarageCarPreview::LoadedScene() const {
    if (!carRenderScene || !carRenderScene->IsLoaded()) return nullptr;
    return dynamic_cast<SingleObjectRenderScene*>(carRenderScene->CurrentRenderScene());
}

void GarageCarPreview::Preload() { StartLoading(); }

void GarageCarPreview::StartLoading() {
    if (!carRenderScene) {
        Engine::Debug::LogError("GarageCarPreview '" + gameObject()->name() + "' has no render scene loader");
        return;
    }
    // The loader's routine may outlive this preview.
    carRenderScene->Load([self = Engine::Ref<GarageCarPreview>(this)] {
        if (self) self->OnSceneLoaded();
    });
}

void GarageCarPreview::OnSceneLoaded() {
    // Reads the loader's scene directly, since LoadedScene() would still give null at this point.
    auto* scene = carRenderScene ? dynamic_cast<SingleObjectRenderScene*>(carRenderScene->CurrentRenderScene()) : nullptr;
    if (!scene) {
        Engine::Debug::LogError("The scene of GarageCarPreview '" + gameObject()->name() + "' is not a SingleObjectRenderScene");
        return;
    }
    // Loads can complete more than once for the same request. With {3, 1} both requested and shown
    // and its configurator alive, the car is kept; if the configurator is gone, the equal ids do
    // not count and the car is built again.
    if (m_RequestedCar && !(m_Configurator && m_ShownCar == m_RequestedCar)) ShowCar(*scene);
    if (m_IsShown) scene->EnableRender();
}

void GarageCarPreview::SetShown(bool isOn) {
    // Stored before anything else, because a load started below finishes later and OnSceneLoaded
    // decides by this flag whether to render.
    m_IsShown = isOn;
    SingleObjectRenderScene* scene = LoadedScene();
    if (isOn && scene) scene->EnableRender();
    else if (isOn) StartLoading();
    else if (scene) scene->DisableRender();
}

void GarageCarPreview::SetCar(int carId, int carTier) {
    FillLabels(carId, carTier);
    if (lockedObj) {
        PlayerProfile* profile = PlayerProfile::Current();
        // Without a current profile the car counts as locked.
        lockedObj->SetActive(!profile || !profile->CarDatas().IsReceived(carId));
    }
    // Set before the scene is looked up: ShowCar reads the request from here, and so does
    // OnSceneLoaded when there is no scene yet.
    m_RequestedCar = CarChoice{carId, carTier};
    if (SingleObjectRenderScene* scene = LoadedScene()) ShowCar(*scene);
}

void GarageCarPreview::FillLabels(int carId, int carTier) const {
    const Car* car = CarBank::Instance().GetItemT(carId);
    if (!car) return;
    if (carLabel) carLabel->SetText(car->carName);
    if (!carTierLabel) return;
    const Localization::LocalizedText fullyUpgraded("car_tier_max", "最大");
    // Fully upgraded is judged by the car id alone, whatever tier was passed in. Otherwise tier 0
    // reads "1" and tier 2 reads "3".
    carTierLabel->SetText(UpgradeCarHelper::IsCarFullUpgraded(carId) ? fullyUpgraded.GetLocalizedText()
                                                                     : std::to_string(carTier + 1));
}

// Needs m_RequestedCar to be set, as both callers make sure. When the tier is unknown or the car
// can't be built, m_ShownCar keeps its old value, so the next completed load tries the request
// again.
void GarageCarPreview::ShowCar(SingleObjectRenderScene& scene) {
    const CarTier* tier = CarBank::Instance().GetCarTier(m_RequestedCar->carId, m_RequestedCar->carTier);
    if (!tier) return;
    CarVisualConfigurator* configurator = PreviewCarCopy::Spawn(scene, *tier, Constants::GarageSceneLayer());
    if (!configurator) return;
    m_Configurator = configurator;
    // Must be set before DressNeon, which switches the shadow of this scene.
    m_Scene = &scene;
    m_ShownCar = m_RequestedCar;
    DressTire();
    DressSkin();
    DressNeon();
}

void GarageCarPreview::PutOnRenderLayer() const {
    if (m_Configurator) Extensions::SetLayerForAllInChildAndParent(*m_Configurator->gameObject(), Constants::GarageSceneLayer());
}

void GarageCarPreview::ApplyTire(int tireId) {
    // Kept even when no car is there yet; ShowCar puts it on the next car, and on those after it.
    m_TireId = tireId;
    DressTire();
}

void GarageCarPreview::ApplySkin(int skinId) {
    m_SkinId = skinId;
    DressSkin();
}

void GarageCarPreview::ApplyNeon(int neonId) {
    m_NeonId = neonId;
    DressNeon();
}

void GarageCarPreview::DressTire() const {
    // An unset id means the garage has not chosen yet, so the car keeps the wheels it was built
    // with. An id missing from the bank also leaves them.
    if (!m_Configurator || !m_TireId) return;
    if (const CarTire* tire = CarTiresBank::Instance().GetItemT(*m_TireId)) m_Configurator->ApplyTire(*tire);
    // New wheel models.
    PutOnRenderLayer();
}

// Unlike the tire and the neon, a skin is applied without setting the render layer again.
void GarageCarPreview::DressSkin() const {
    if (!m_Configurator || !m_SkinId) return;
    if (const CarSkin* skin = CarSkinsBank::Instance().GetItemT(*m_SkinId)) m_Configurator->ApplySkin(*skin);
}

void GarageCarPreview::DressNeon() const {
    if (!m_Configurator || !m_NeonId) return;
    if (const CarNeon* neon = CarNeonsBank::Instance().GetItemT(*m_NeonId)) m_Configurator->ApplyNeon(*neon);
    PutOnRenderLayer();
    // Follows the requested id even if the bank has no such neon: id 1 shows the shadow, id 5
    // hides it.
    if (m_Scene && m_Scene->FakeShadow) m_Scene->FakeShadow->SetActive(*m_NeonId == NoLightNeonId);
}

} // namespace Tarvo::Velorun
