#pragma once

#include "src/camera/CameraAnimator.h"
#include "src/camera/CameraUpdatableBehaviourBase.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdateLoop.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace CameraTests {

// Slides along +x from a start pose at a fixed speed, counting every step it is asked for.
class SlidingBehaviour : public Tarvo::Velorun::CameraUpdatableBehaviourBase {
public:
    SlidingBehaviour(Engine::Vector3 start, float speed_) : pose{start, Engine::Quaternion::Euler(0, 90, 0), 70.0f}, speed(speed_) {}

    Tarvo::Velorun::CameraData CameraData() const override { return pose; }
    Tarvo::Velorun::CameraData CalculateCameraData(float deltaTime) override {
        pose.position.x += speed * deltaTime;
        return pose;
    }

    Tarvo::Velorun::CameraData pose;
    float speed;
};

// A camera with its animator and update layers that the test steps by hand with exact times.
class CameraFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Tarvo::UpdateLayersManager::Create(root);
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        camera = object->AddComponent<Engine::Camera>();
        animator = object->AddComponent<Tarvo::Velorun::CameraAnimator>();
    }
    void Physics(int steps, float dt = 0.125f) {
        for (int i = 0; i < steps; ++i) root.RunPhysics(dt);
    }
    void Frames(int frames, float dt = 0.125f) {
        for (int i = 0; i < frames; ++i) root.RunRegular(dt, dt);
    }
    Engine::Vector3 CameraPosition() const { return camera->transform()->position(); }

    Tarvo::UpdateLoop root;
    Engine::Camera* camera = nullptr;
    Tarvo::Velorun::CameraAnimator* animator = nullptr;
};

} // namespace CameraTests
