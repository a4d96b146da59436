#pragma once

#include "src/obstacles/EObstacleTriggerEventType.h"

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Material;
class Mesh;
} // namespace Engine

namespace Tarvo::Velorun {

class Obstacle;
class ObstacleTrigger;

// Building blocks of the obstacle prefabs: coloured low-poly shapes and trigger volumes.
class ObstacleParts {
public:
    enum class Shape { Box, Cylinder, Cone };

    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name,
                                     Engine::Vector3 localPosition = Engine::Vector3::zero());
    // A visible shape of the given size centred at localCenter; the scale sits on its own child so colliders
    // and rigid bodies of the parent keep scale 1.
    static Engine::GameObject* AddShape(Engine::GameObject* parent, Shape shape, Engine::Vector3 localCenter,
                                        Engine::Vector3 size, const std::shared_ptr<Engine::Material>& material);
    // A bar along x in alternating colours, the warning stripes of barriers and gates.
    static void AddStripedBar(Engine::GameObject* parent, Engine::Vector3 localCenter, Engine::Vector3 size, int stripes,
                              const std::shared_ptr<Engine::Material>& first,
                              const std::shared_ptr<Engine::Material>& second);
    // A trigger box on the obstacle-trigger layer; lethal contact zones are tagged as walls.
    static ObstacleTrigger* AddTrigger(Engine::GameObject* parent, const std::string& name, Obstacle* obstacle,
                                       EObstacleTriggerEventType type, Engine::Vector3 localCenter, Engine::Vector3 size,
                                       bool wall);

    static std::shared_ptr<Engine::Material> Red();
    static std::shared_ptr<Engine::Material> White();
    static std::shared_ptr<Engine::Material> Yellow();
    static std::shared_ptr<Engine::Material> Black();
    static std::shared_ptr<Engine::Material> Orange();
    static std::shared_ptr<Engine::Material> Steel();
    static std::shared_ptr<Engine::Material> Laser();

private:
    static std::shared_ptr<Engine::Material> Colored(Engine::Color color, bool glowing = false);
    static const std::shared_ptr<Engine::Mesh>& MeshOf(Shape shape);
};

} // namespace Tarvo::Velorun
