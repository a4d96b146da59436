#pragma once

#include "src/core/BaseUpdatable.h"

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>

namespace Tarvo::Animations {

// Scrolls a track tile's texture and slides its colour's hue, every physics step. Our materials carry
// one main texture and one colour, which the two property names stand for.
class TileMove : public BaseUpdatable {
public:
    static constexpr float ColorChangeSpeedMultiplier = 0.0001f;

    int MaterialID = 0;
    std::string TileShaderMapName = "_MainTex";
    Engine::Vector2 SpeedUV{0.0f, 0.0f};
    bool Uniqueparam = false;
    bool RandomColor = false;
    Engine::Color Color_1 = Engine::Color::white();
    Engine::Color Color_2 = Engine::Color::white();
    std::string ShaderColorName = "_BaseColor";
    float ChangeColorSpeed = 0.0f;

    // Null before the first frame or when the renderer has no such material.
    const std::shared_ptr<Engine::Material>& WorkMaterial() const { return material; }

    void Start() override;
    void UpdateObject(float deltaTime) override;

protected:
    IUpdater& UpdateSystem() override;

private:
    Engine::Ref<Engine::MeshRenderer> rendererComponent;
    float currentHue = 1.0f, currentSaturation = 1.0f, currentBrightness = 1.0f;
    float hue1 = 1.0f, saturation1 = 1.0f, brightness1 = 1.0f;
    float hue2 = 1.0f, saturation2 = 1.0f, brightness2 = 1.0f;
    float min = 0.0f, max = 0.0f;
    std::shared_ptr<Engine::Material> material;
};

} // namespace Tarvo::Animations
