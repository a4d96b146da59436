#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Tarvo::Velorun {

class CarVisualConfigurator;
class RenderSceneLoader;
class SingleObjectRenderScene;

// The garage's big car view: a still copy of the player's car in a single-object render scene, dressed as
// the garage asks. The preview shows what was asked last: a car asked for before its scene has loaded is
// put in as soon as the scene is there.
class GarageCarPreview : public Engine::Behaviour {
public:
    // The render scene the garage shows its car in.
    static constexpr const char* ScenePath = "RenderScenes/GarageCarScene";

    // The car's name.
    Engine::Ref<Engine::Text> carLabel;
    // The tier the car is at, counted from 1, or the word for fully upgraded.
    Engine::Ref<Engine::Text> carTierLabel;
    // Shown for a car the player does not own.
    Engine::Ref<Engine::GameObject> lockedObj;
    // Loads a SingleObjectRenderScene.
    Engine::Ref<RenderSceneLoader> carRenderScene;

    bool IsShown() const { return m_IsShown; }
    bool IsSceneLoading() const;
    // Null until a car has been put in.
    CarVisualConfigurator* carConfigurator() const { return m_Configurator.Get(); }

    void Preload();
    void SetShown(bool isOn);
    // Fills the labels and the locked mark, then puts that tier of the car in.
    void SetCar(int carId, int carTier);
    void ApplyTire(int tireId);
    void ApplySkin(int skinId);
    void ApplyNeon(int neonId);

private:
    struct CarChoice {
        int carId = 0;
        int carTier = 0;
        bool operator==(const CarChoice&) const = default;
    };

    void FillLabels(int carId, int carTier) const;
    SingleObjectRenderScene* LoadedScene() const;
    void StartLoading();
    void OnSceneLoaded();
    void ShowCar(SingleObjectRenderScene& scene);
    void PutOnRenderLayer() const;
    void DressTire() const;
    void DressSkin() const;
    void DressNeon() const;

    bool m_IsShown = false;
    std::optional<CarChoice> m_RequestedCar;
    std::optional<CarChoice> m_ShownCar;
    std::optional<int> m_TireId;
    std::optional<int> m_SkinId;
    std::optional<int> m_NeonId;
    Engine::Ref<CarVisualConfigurator> m_Configurator;
    // The scene the car was put in.
    Engine::Ref<SingleObjectRenderScene> m_Scene;
};

} // namespace Tarvo::Velorun
