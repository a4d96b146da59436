#pragma once

#include "src/level/LevelPrefabConfig.h"
#include "src/obstacles/ObstacleBounds.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/core/Transform.h"

namespace ObstacleTests {

using Tarvo::Velorun::ObstacleBounds;
using Tarvo::Velorun::RoadSlice;
using Tarvo::Velorun::RoadSlicesMap;

struct ObstaclePose {
    float distance = 30.0f;
    float lateral = 0.0f;
    Engine::Vector3 size{1.0f, 1.0f, 1.0f};
    bool lethal = true;
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    Engine::Vector3 scale = Engine::Vector3::one();
    bool applyScale = false;
    // Height of the box centre; by default it stands on the road.
    float height = -1.0f;
};

// A straight level road (with its collider) made the current level, and obstacles standing on it.
class ObstacleTestFixture : public CarTests::CarTestFixture {
protected:
    static constexpr float RoadLength = 200.0f;
    static constexpr float RoadWidth = 10.0f;

    void SetUp() override {
        CarTestFixture::SetUp();
        const RoadSlicesMap& road = BuildStraightRoad(RoadLength, RoadWidth);
        auto* level = Engine::GameObject::Create("Level")->AddComponent<Tarvo::Velorun::LevelPrefabConfig>();
        level->roadSlices = std::make_shared<std::vector<RoadSlice>>(road.RoadSlices());
        Tarvo::Velorun::LevelPrefabConfig::SetCurrent(level);
    }

    // Ready for queries once a frame has run.
    ObstacleBounds* PlaceObstacle(const ObstaclePose& pose) {
        auto* object = Engine::GameObject::Create("Obstacle");
        const float height = pose.height >= 0.0f ? pose.height : pose.size.y * 0.5f * pose.scale.y;
        object->transform()->SetPosition({pose.lateral, height, pose.distance});
        object->transform()->SetRotation(pose.rotation);
        object->transform()->SetLocalScale(pose.scale);
        auto* obstacle = object->AddComponent<ObstacleBounds>();
        obstacle->m_Bounds = Engine::Bounds(Engine::Vector3::zero(), pose.size);
        obstacle->m_IsLethal = pose.lethal;
        obstacle->applyScaleToBounds = pose.applyScale;
        return obstacle;
    }
};

} // namespace ObstacleTests
