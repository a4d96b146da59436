/*
 * Creates the player's car once, either at once or through an asynchronous load, and keeps it in a
 * slot that the other static methods read through Current. Both routes end in Adopt, which
 * registers the car, and then in ApplyCurrentCarUpgrades, which dresses it and sets its top speed
 * from the profile. Adopt has to come first, since the upgrades do nothing without a current car.
 * Once running, the car reports its displayed speed in every LateUpdate.
 */
#include "src/cars/PlayerCarActor.h"

#include "src/cars/CarVisualConfigurator.h"

#include "src/core/EventManager.h"
#include "src/core/SingletonSlot.h"
#include "src/core/The.h"
#include "src/core/GlobalGameParameters.h"
#include "src/progression/CarLook.h"
#include "src/progression/CarTier.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/Spec.h"
#include "src/progression/UnlockCommonHelper.h"
#include "src/progression/UpgradeCarHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"

namespace Tarvo::Velorun {

namespace {

SingletonSlot<Engine::Ref<PlayerCarActor>> s_Current;

void SetCurrent(PlayerCarActor* car) { s_Current.Set(car); }

} // namespace

PlayerCarActor* PlayerCarActor::Current() { return s_Current.Get(); }

bool PlayerCarActor::Adopt(Engine::GameObject* car) {
    if (!car) return false;
    auto* actor = car->GetComponent<PlayerCarActor>();
    if (!actor) {
        Engine::Debug::LogError(std::string(PrefabPath) + ": the prefab has no PlayerCarActor");
        // The instance is of no use without the component, so it is destroyed here instead of
        // being left in the scene.
        Engine::World::DestroyImmediate(car);
        return false;
    }
    // Gives the displayed speed a scale when the prefab sets none; the fraction is cut off, so
    // 240.7 becomes 240. ApplyCurrentCarUpgrades replaces the value once a profile and tier are
    // found.
    if (actor->m_MaxSpeedByCarTier <= 0) actor->m_MaxSpeedByCarTier = static_cast<int>(actor->MaxSpeed());
    SetCurrent(actor);
    Engine::SceneManager::DontDestroyOnLoad(car);
    car->SetActive(false);
    return true;
}

void PlayerCarActor::PerfromInitialSetup(const std::string& carName) {
    if (Current()) return;
    const auto prefab = Engine::Resources::Load<Engine::Prefab>(PrefabPath);
    if (!prefab || !Adopt(Engine::Instantiate(prefab))) return;
    ApplyCurrentCarUpgrades();
    // Set last, so the name passed in replaces the one the upgrades may have stored.
    // SetupPlayerCar does it the other way round, and there the tier's asset name wins.
    SetLoadedCarName(carName);
}

std::shared_ptr<DelayedResourceRequestWrapper> PlayerCarActor::SetupPlayerCar(const std::string& carName) {
    SetLoadedCarName(carName);
    if (Current()) {
        ApplyCurrentCarUpgrades();
        return nullptr;
    }
    return std::make_shared<DelayedResourceRequestWrapper>(Engine::Resources::LoadAsync<Engine::Prefab>(PrefabPath),
                                                           Action<Engine::ResourceRequest&>([](Engine::ResourceRequest& request) {
                                                               // The upgrades run even when OnCarLoaded returns
                                                               // early because another load already made the car.
                                                               OnCarLoaded(request);
                                                               ApplyCurrentCarUpgrades();
                                                           }));
}

void PlayerCarActor::OnCarLoaded(Engine::ResourceRequest& request) {
    // Two transitions may both have started a load; the first one to finish makes the car.
    if (Current()) return;
    const auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(request.asset());
    if (!prefab) {
        Engine::Debug::LogError(std::string(PrefabPath) + ": the car could not be loaded");
        return;
    }
    if (!Adopt(Engine::Instantiate(prefab))) return;
    Engine::Resources::UnloadUnusedAssets();
    Engine::Debug::Log("OnCarLoaded");
}

const std::string& PlayerCarActor::LoadedCarName() {
    static const std::string none;
    // The reference points into the stored string, which SetLoadedCarName replaces, so it should
    // not be held across a change of name.
    return s_LoadedCarName ? *s_LoadedCarName : none;
}

void PlayerCarActor::SetLoadedCarName(const std::string& name) { s_LoadedCarName.Set(std::make_unique<std::string>(name)); }

void PlayerCarActor::ApplyCurrentCarUpgrades() {
    PlayerCarActor* car = Current();
    const PlayerProfile* profile = The::PlayerProfile();
    // Without a car, a profile or a tier, the previous name, look and top speed stay as they are.
    if (!car || !profile) return;
    const int carId = profile->SelectedCarID();
    const CarTier* tier = UnlockCommonHelper::GetCurrentTierOf(carId);
    if (!tier) return;
    SetLoadedCarName(tier->carAssetName);
    if (auto* configurator = car->GetComponent<CarVisualConfigurator>()) CarLook::Selected().DressIn(*configurator);
    car->m_MaxSpeedByCarTier = UpgradeCarHelper::GetSpecValueCurrent(carId, Spec::TopSpeed);
}

float PlayerCarActor::DisplayedSpeed() const {
    const float maxSpeed = MaxSpeed();
    if (maxSpeed <= 0.0f) return 0.0f;
    // Scales the share of the physical maximum to the tier's figure: at 100 of 200 with a tier
    // value of 300 the player sees 150. The clamp keeps a car pushed beyond its maximum at 300.
    return static_cast<float>(m_MaxSpeedByCarTier) * Engine::Mathf::Clamp01(SpeedInKmPerHour() / maxSpeed);
}

float PlayerCarActor::RespawnDelayOnCollisionWithObstacle() const {
    return GlobalGameParameters::Instance().PlayerRespawnDelayAfterCrash;
}

float PlayerCarActor::TargetPositionLateralOffsetChangeSmoothingTime() const {
    return GlobalGameParameters::Instance().LateralOffsetSmoothingTime;
}

float PlayerCarActor::TargetPositionLateralOffsetChangeSmoothingMaxSpeed() const {
    return GlobalGameParameters::Instance().LateralOffsetSmoothingMaxSpeed;
}

void PlayerCarActor::LateUpdate() {
    HandleDevelopmentShortcuts();
    The::EventManager().PlayerCarSpeedChanged.Invoke(DisplayedSpeed());
}

void PlayerCarActor::HandleDevelopmentShortcuts() {
    // The keys act only once the car has a road map.
    if (!RoadSlicesMap()) return;
    if (Engine::Input::GetKeyDown('r')) TriggerRespawn(0.0f);
    if (Engine::Input::GetKeyDown('d')) OnCollidedWithObstacle();
    if (Engine::Input::GetKeyDown('t')) {
        // The distance is moved first, so that the immediate respawn can use the new place.
        SetDistanceFromStart(DistanceFromStart() + 150.0f);
        TriggerRespawn(0.0f);
    }
    if (Engine::Input::GetKeyDown('y')) {
        SetDistanceFromStart(DistanceFromStart() - 50.0f);
        TriggerRespawn(0.0f);
    }
}

} // namespace Tarvo::Velorun
