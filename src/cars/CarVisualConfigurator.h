#pragma once

#include "src/progression/CarTier.h"
#include "src/progression/ICarVisualConfigurator.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class Material;
class Transform;
} // namespace Engine

namespace Tarvo::VFX {
class CarNeonHandler;
class ParticlesHandlerByCarSpeed;
class TrailLifetimeByCarSpeed;
} // namespace Tarvo::VFX

namespace Tarvo::Velorun {

class CarActor;

// Dresses a car scene object, on the track or in a preview, with a tier body, wheels, a skin and a neon.
// A part missing so far goes under this object, or for a wheel of a real car under its wheel collider.
class CarVisualConfigurator : public Engine::Behaviour, public ICarVisualConfigurator {
public:
    // A preview: no physics and no behaviour on the parts.
    bool visualOnly = false;
    // The car's effects: they get the body's trails and particle systems and the neon's glow.
    Engine::Ref<VFX::TrailLifetimeByCarSpeed> trailHandler;
    Engine::Ref<VFX::ParticlesHandlerByCarSpeed> particlesHandler;
    Engine::Ref<VFX::CarNeonHandler> carNeonHandler;
    Engine::Ref<Engine::GameObject> carBody;
    Engine::Ref<Engine::GameObject> tireForwardLeft;
    Engine::Ref<Engine::GameObject> tireForwardRight;
    Engine::Ref<Engine::GameObject> tireBackLeft;
    Engine::Ref<Engine::GameObject> tireBackRight;
    Engine::Ref<Engine::GameObject> currentNeon;

    // The tier last given to SetCar.
    const std::optional<CarTier>& currentCarDef() const { return m_CurrentCarDef; }

    void SetCar(const CarTier& car) override;
    void ApplyTire(const CarTire& tire) override;
    // Needs a tier from SetCar first (std::logic_error otherwise).
    void ApplySkin(const CarSkin& skin) override;
    // Puts one paint on the tier's paint slots of every detail level; nothing without a body or a tier.
    void ApplyPaint(const std::shared_ptr<Engine::Material>& paint);
    void ApplyNeon(const CarNeon& neon) override;

private:
    // Puts an instance of the template where the current part was (destroying it), or under fallbackParent
    // when there is none. Null when the template does not load.
    Engine::GameObject* SpawnObjectInstead(Engine::Ref<Engine::GameObject>& current, const std::string& templatePath,
                                           Engine::Transform* fallbackParent);
    // Leaves only the body's visuals: its CarBody, transforms and renderers.
    static void StripBehaviours(Engine::GameObject& body);
    void HandOverEffects(Engine::GameObject& body);
    // Front left, front right, back left, back right.
    std::array<Engine::Ref<Engine::GameObject>*, 4> Tires();

    std::optional<CarTier> m_CurrentCarDef;
};

} // namespace Tarvo::Velorun
