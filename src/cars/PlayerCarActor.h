#pragma once

#include "src/cars/CarActor.h"
#include "src/core/DelayedResourceRequestWrapper.h"
#include "src/core/SingletonSlot.h"

#include "engine/resources/ResourceRequest.h"

#include <memory>

#include <string>

namespace Tarvo::Velorun {

// The one car the player drives, made once from "PlayerCar" and kept for the whole run. The input module
// steers it through the car actor surface; it adds its tuning source and the speed shown to the player.
class PlayerCarActor : public CarActor {
public:
    static constexpr const char* PrefabPath = "PlayerCar";

    // Null before the car is made.
    static PlayerCarActor* Current();
    // Makes the car (inactive) unless it exists already.
    static void PerfromInitialSetup(const std::string& carName);
    // Starts loading the car unless it exists; the level transition waits on the returned request, which
    // is empty when the car is already there.
    static std::shared_ptr<DelayedResourceRequestWrapper> SetupPlayerCar(const std::string& carName);
    static void OnCarLoaded(Engine::ResourceRequest& request);
    // Takes the selected car of the player profile: its asset name and its current top-speed value.
    static void ApplyCurrentCarUpgrades();
    static const std::string& LoadedCarName();

    int MaxSpeedByCarTier() const { return m_MaxSpeedByCarTier; }
    void SetMaxSpeedByCarTier(int value) { m_MaxSpeedByCarTier = value; }
    // The physical speed on the scale of the car's advertised top speed.
    float DisplayedSpeed() const;

    float RespawnDelayOnCollisionWithObstacle() const override;
    float TargetPositionLateralOffsetChangeSmoothingTime() const override;
    float TargetPositionLateralOffsetChangeSmoothingMaxSpeed() const override;

    void LateUpdate() override;

private:
    // Takes the made car as the player's car, kept across scenes and inactive until set up; false when
    // the object carries no player car.
    static bool Adopt(Engine::GameObject* car);
    void HandleDevelopmentShortcuts();

    int m_MaxSpeedByCarTier = 0;
    static void SetLoadedCarName(const std::string& name);

    static inline SingletonSlot<std::unique_ptr<std::string>> s_LoadedCarName;
};

} // namespace Tarvo::Velorun
