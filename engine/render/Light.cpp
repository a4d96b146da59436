/*
 * Lists the live lights and picks the one that lights a given layer.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"

#include <bit>

namespace Engine {

Light::Light() { InstanceList<Light>::Add(this); }
Light::~Light() { InstanceList<Light>::Remove(this); }

Vector3 Light::direction() const { return transform()->forward(); }

Light* Light::ForLayer(int layer) {
    Light* chosen = nullptr;
    // One more than a full mask can hold, so a light covering every layer can still be chosen.
    int chosenLayers = LayerMask::LayerCount + 1;
    for (Light* light : InstanceList<Light>::All()) {
        if (!light->isActiveAndEnabled() || !light->mask.Contains(layer)) continue;
        const int layers = std::popcount(light->mask.value);
        // The strict comparison keeps the earlier light on a tie.
        if (layers < chosenLayers) {
            chosen = light;
            chosenLayers = layers;
        }
    }
    return chosen;
}

} // namespace Engine
