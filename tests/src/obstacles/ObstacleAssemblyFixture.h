/*
 * Builds a complete obstacle for tests, with a body, a warning, an optional replacement and
 * behaviours that count their calls. The root is switched off first, parts and default settings
 * are attached, the test's own changes run last, and only then is the root switched on, so the
 * obstacle starts with its final settings. Interaction events are collected in a list for the
 * tests to read.
 */
#pragma once

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/obstacles/Obstacle.h"
#include "src/obstacles/ObstacleActivationBehaviourBase.h"
#include "src/obstacles/ObstacleInteractionBehaviourBase.h"
#include "src/obstacles/ObstacleWarningObject.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"

#include <functional>

namespace ObstacleTests {

using Tarvo::Velorun::EInitialState;
using Tarvo::Velorun::Obstacle;
using Tarvo::Velorun::ObstacleWarningObject;

// Counts the calls that get through to the internal hooks, so a repeated activation that is
// ignored leaves the count unchanged.
class CountingActivation : public Tarvo::Velorun::ObstacleActivationBehaviourBase {
public:
    int activations = 0;
    int deactivations = 0;

protected:
    void ActivateInternal() override { ++activations; }
    void DeactivateInternal() override { ++deactivations; }
};

class CountingInteraction : public Tarvo::Velorun::ObstacleInteractionBehaviourBase {
public:
    int interactions = 0;
    void OnInteraction() override { ++interactions; }
};

// The parts of one assembled obstacle.
struct AssembledObstacle {
    Engine::GameObject* root = nullptr;
    Obstacle* obstacle = nullptr;
    Engine::GameObject* body = nullptr;
    ObstacleWarningObject* warning = nullptr;
    Engine::GameObject* replacement = nullptr;
    CountingActivation* activation = nullptr;
    CountingInteraction* interaction = nullptr;
};

struct AssemblyOptions {
    bool withReplacement = false;
    Engine::Vector3 position{0.0f, 0.5f, 40.0f};
    // Runs after the defaults are set and before the obstacle wakes, so it can override them and
    // choose the initial state. May be left empty.
    std::function<void(Obstacle&)> configure;
};

// Builds the obstacle switched off and wakes it once it is configured, as the level builder does.
class ObstacleAssemblyFixture : public ObstacleTestFixture {
protected:
    void SetUp() override {
        ObstacleTestFixture::SetUp();
        Engine::Haptics::SetEnabled(true);
        Tarvo::The::EventManager().ObstacleInteractionTriggered.Subscribe(
            Tarvo::Action<Obstacle*>([this](Obstacle* obstacle) { interactionEvents.push_back(obstacle); }));
    }

    static Engine::GameObject* ChildOf(Engine::GameObject* parent, const char* name) {
        auto* child = Engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    AssembledObstacle Assemble(const AssemblyOptions& options = {}) {
        AssembledObstacle a;
        a.root = Engine::GameObject::Create("Obstacle");
        a.root->SetActive(false);
        a.root->transform()->SetPosition(options.position);
        a.body = ChildOf(a.root, "Body");
        // One metre beside the root, so a replacement put at the body can be told from one left at
        // the root.
        a.body->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
        a.warning = ChildOf(a.root, "Warning")->AddComponent<ObstacleWarningObject>();
        // Stays null unless asked for, and then an interaction has nothing to swap in.
        if (options.withReplacement) a.replacement = ChildOf(a.root, "Broken");
        a.activation = a.root->AddComponent<CountingActivation>();
        a.interaction = a.root->AddComponent<CountingInteraction>();
        a.obstacle = a.root->AddComponent<Obstacle>();
        a.obstacle->obstacleObject = a.body;
        a.obstacle->warningObject = a.warning;
        a.obstacle->activationBehaviour = a.activation;
        a.obstacle->interactionBehaviour = a.interaction;
        a.obstacle->replaceObstacleObjectOnInteraction = a.replacement;
        a.obstacle->useTaptickOnActivation = true;
        a.obstacle->useTaptickOnInteraction = true;
        // The two haptics differ so that the last one played tells activation from interaction.
        a.obstacle->activationHaptic = Engine::HapticType::MediumImpact;
        a.obstacle->interactionHaptic = Engine::HapticType::HeavyImpact;
        if (options.configure) options.configure(*a.obstacle);
        a.root->SetActive(true);
        return a;
    }

    // Grows for the whole test; a test that checks several obstacles in turn has to clear it
    // between them.
    std::vector<Obstacle*> interactionEvents;
};

} // namespace ObstacleTests
