#pragma once

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Tarvo::Velorun::Content {

// The game's effects, one prefab at the effects manager's path ("VFX/<name>") each, built from its
// document there (content/vfx/EffectLayer.h). All but Dust are one-shot effects the manager pools and
// plays; Dust is put under a car, whose speed runs it.
class VFXPrefabs {
public:
    // Debris, fire and smoke where a car hits a lethal obstacle.
    static constexpr const char* CarExplosion = "CarExplosion";
    // Neutral chunks and a puff where a soft prop goes to pieces.
    static constexpr const char* ObstacleBreak = "ObstacleBreak";
    // Hot sparks thrown back from a hard obstacle that was hit.
    static constexpr const char* Sparks = "Sparks";
    // A colourful burst for the finish.
    static constexpr const char* Confetti = "Confetti";
    // Dust behind a slow car: its ParticlesHandlerByCarSpeed emits below the threshold once given the car.
    static constexpr const char* Dust = "Dust";

    static const std::vector<std::string>& Names();
    static void RegisterAll();
    // Null and an error for an unknown name. A missing (null) or malformed document is reported, and what
    // could not be read is left out.
    static Engine::GameObject* Build(const std::string& name, const Engine::Json* data);
};

} // namespace Tarvo::Velorun::Content
