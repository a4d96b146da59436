#include "src/cars/PlayerCarActor.h"

#include "src/core/EventManager.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/The.h"
#include "src/level/GlobalGameParameters.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"

namespace Tarvo::Velorun {

namespace {

Engine::Ref<PlayerCarActor>& CurrentSlot() {
    static Engine::Ref<PlayerCarActor> current;
    return current;
}

void SetCurrent(PlayerCarActor* car) {
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        SingletonRegistry::RegisterReset([] {
            CurrentSlot() = Engine::Ref<PlayerCarActor>();
            resetRegistered = false;
        });
    }
    CurrentSlot() = Engine::Ref<PlayerCarActor>(car);
}

} // namespace

PlayerCarActor* PlayerCarActor::Current() { return CurrentSlot().Get(); }

void PlayerCarActor::PerfromInitialSetup(const std::string& carName) {
    if (Current()) return;
    const auto prefab = Engine::Resources::Load<Engine::Prefab>(PrefabPath);
    if (!prefab) return;
    Engine::GameObject* car = Engine::Instantiate(prefab);
    if (!car) return;
    auto* actor = car->GetComponent<PlayerCarActor>();
    if (!actor) {
        Engine::Debug::LogError(std::string(PrefabPath) + ": the prefab has no PlayerCarActor");
        Engine::World::DestroyImmediate(car);
        return;
    }
    if (actor->m_MaxSpeedByCarTier <= 0) actor->m_MaxSpeedByCarTier = static_cast<int>(actor->MaxSpeed());
    SetCurrent(actor);
    Engine::SceneManager::DontDestroyOnLoad(car);
    car->SetActive(false);
    s_LoadedCarName = carName;
}

float PlayerCarActor::DisplayedSpeed() const {
    const float maxSpeed = MaxSpeed();
    if (maxSpeed <= 0.0f) return 0.0f;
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
    if (!RoadSlicesMap()) return;
    if (Engine::Input::GetKeyDown('r')) TriggerRespawn(0.0f);
    if (Engine::Input::GetKeyDown('d')) OnCollidedWithObstacle();
    if (Engine::Input::GetKeyDown('t')) {
        SetDistanceFromStart(DistanceFromStart() + 150.0f);
        TriggerRespawn(0.0f);
    }
    if (Engine::Input::GetKeyDown('y')) {
        SetDistanceFromStart(DistanceFromStart() - 50.0f);
        TriggerRespawn(0.0f);
    }
}

} // namespace Tarvo::Velorun
