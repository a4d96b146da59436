#pragma once

namespace Tarvo::Velorun {

class CarTier;
class CarVisualConfigurator;
class SingleObjectRenderScene;

// A still copy of the player's car shown on a single-object render scene: nothing of it drives, collides
// or listens, it wears the tier's body, and it stands on the scene's render layer.
class PreviewCarCopy {
public:
    // Replaces what the scene shows. Null (logged) when the car could not be built.
    static CarVisualConfigurator* Spawn(SingleObjectRenderScene& scene, const CarTier& tier, int layer);
};

} // namespace Tarvo::Velorun
