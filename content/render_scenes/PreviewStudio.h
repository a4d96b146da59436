#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
class Light;
} // namespace Engine

namespace Tarvo::Velorun {
class CarVisualConfigurator;
}

namespace Tarvo::Velorun::Content {

// The parts of a car preview stage. A stage's floor is its root's origin; what stands on it is on one
// render layer, which only the stage's camera and light look at.
class PreviewStudio {
public:
    static constexpr Engine::Color Backdrop{0.74f, 0.77f, 0.82f, 1.0f};

    // Where a car's pivot goes so that its wheels stand on the floor.
    static float CarPivotHeight();

    // Aimed at target (stage space) from yaw degrees right of straight ahead (+z) and pitch degrees above.
    static Engine::Camera* AddCamera(Engine::GameObject* stage, int layer, Engine::Vector3 target, float yaw, float pitch,
                                     float distance);
    static Engine::Light* AddLight(Engine::GameObject* stage, int layer);
    // A soft dark ellipse on the floor.
    static Engine::GameObject* AddFakeShadow(Engine::GameObject* stage, int layer, Engine::Vector3 floorPosition,
                                             float width, float length);
    // A car to dress: a visual-only configurator with empty wheel mounts where a body's wheels go, standing
    // on the floor at floorPosition, turned yaw degrees.
    static CarVisualConfigurator* AddCarSlot(Engine::GameObject* stage, const char* name, Engine::Vector3 floorPosition,
                                             float yaw);
};

} // namespace Tarvo::Velorun::Content
