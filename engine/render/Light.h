#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The directional light: it shines along its transform's forward axis. Only one lights the scene.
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

    // The first active and enabled light; null when there is none.
    static Light* main();

private:
    Color lightColor = Color::white();
    float lightIntensity = 1.0f;
};

} // namespace Engine
