#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The directional light: it shines along its transform's forward axis. Each object is lit by one light
// only: the one its layer picks (ForLayer).
class Light : public Behaviour {
public:
    Light();
    ~Light() override;

    Color color() const { return lightColor; }
    void SetColor(Color value) { lightColor = value; }
    float intensity() const { return lightIntensity; }
    void SetIntensity(float value) { lightIntensity = value; }
    // The way the light travels.
    Vector3 direction() const;
    // The layers this light may light.
    LayerMask cullingMask() const { return mask; }
    void SetCullingMask(LayerMask value) { mask = value; }

    // The light of objects on the layer: of the active and enabled lights whose culling mask holds it, the
    // one holding the fewest layers, so a light set up for a few layers (a preview stage) wins over the sun
    // wherever the two overlap; the first made on a tie. Null when none reaches the layer.
    static Light* ForLayer(int layer);

private:
    Color lightColor = Color::white();
    float lightIntensity = 1.0f;
    LayerMask mask = LayerMask::Everything();
};

} // namespace Engine
