#pragma once

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorProperties.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace AnimatorTests {

// A component with properties of its own, registered the way the interface layer registers its graphics.
class Gauge : public Engine::Behaviour {
public:
    float level = -1.0f;
    Engine::Color tint = Engine::Color::clear();
};

inline void RegisterGaugeProperties() {
    Engine::AnimatorProperties::Register<Gauge, float>("Gauge.level", [](Gauge& g, float v) { g.level = v; });
    Engine::AnimatorProperties::Register<Gauge, Engine::Color>("Gauge.tint", [](Gauge& g, Engine::Color c) { g.tint = c; });
}

// A clip of one float track on the animator's own Gauge: level goes from `from` to `to` over `length`.
inline std::shared_ptr<Engine::AnimationClip> LevelClip(float from, float to, float length, bool looping = false) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->AddKeys("", "Gauge.level", {{0.0f, from}, {length, to}});
    clip->SetLooping(looping);
    return clip;
}

// Frames of 1/8 s, exact in binary, so times land on keys and events exactly.
class AnimatorFixture : public TestSupport::HeadlessEngine {
protected:
    AnimatorFixture() { frameDelta = 0.125f; }
    void SetUp() override {
        HeadlessEngine::SetUp();
        RegisterGaugeProperties();
        window = Engine::GameObject::Create("Window");
        gauge = window->AddComponent<Gauge>();
    }

    // An animator on the window; the named events are recorded in `fired` from the start.
    Engine::Animator* Animate(std::shared_ptr<Engine::AnimatorController> controller, const std::vector<std::string>& recorded = {}) {
        auto* animator = window->AddComponent<Engine::Animator>();
        Record(animator, gauge, recorded);
        animator->SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }
    // A fresh object with a Gauge and an animator, for tables that need one per case.
    struct Animated {
        Engine::Animator* animator;
        Gauge* gauge;
    };
    Animated AnimateNew(std::shared_ptr<Engine::AnimatorController> controller, const std::vector<std::string>& recorded = {}) {
        auto* holder = Engine::GameObject::Create("Holder");
        Gauge* g = holder->AddComponent<Gauge>();
        auto* animator = holder->AddComponent<Engine::Animator>();
        Record(animator, g, recorded);
        animator->SetRuntimeAnimatorController(std::move(controller));
        return {animator, g};
    }
    void Record(Engine::Animator* animator, Engine::Object* receiver, const std::vector<std::string>& names) {
        for (const std::string& name : names) animator->AddEventHandler(name, receiver, [this, name] { fired.push_back(name); });
    }

    Engine::GameObject* window = nullptr;
    Gauge* gauge = nullptr;
    std::vector<std::string> fired;
};

} // namespace AnimatorTests
