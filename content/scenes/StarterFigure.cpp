/*
 * Puts together a small standing figure from box and cylinder parts and moves it with two
 * keyframed clips, both played through one animator controller that all figures share. Create
 * builds the parts under a root object and places the animator on that root, so the clip paths are
 * read from there: "" is the root itself and "Arm" its child of that name. The controller rests in
 * Idle until the Arrive or Countdown trigger is set. The arm angles link up, since Arrive ends at
 * the angle where Countdown begins, and Countdown ends at the angle the arm was built with.
 */
#include "content/scenes/StarterFigure.h"

#include "content/meshes/MeshParts.h"
#include "content/meshes/PrimitiveMeshes.h"

#include "engine/animator/AnimationClip.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {
namespace {

using Engine::AnimationKey;
using Engine::Vector3;
using MeshParts::AddEmpty;
using MeshParts::AddPart;

constexpr Engine::Color SuitColor{0.12f, 0.14f, 0.26f, 1.0f};
constexpr Engine::Color SkinColor{0.96f, 0.78f, 0.62f, 1.0f};
constexpr Engine::Color PoleColor{0.85f, 0.85f, 0.88f, 1.0f};
constexpr Engine::Color FlagDark{0.05f, 0.05f, 0.06f, 1.0f};
constexpr Engine::Color FlagLight{0.97f, 0.97f, 0.97f, 1.0f};
constexpr float ArriveSeconds = 0.6f;
constexpr float SwingSeconds = 1.0f;
// Raised arm and the swing's low point, degrees about the figure's forward axis.
constexpr float ArmUp = 150.0f;
constexpr float ArmSwing = 110.0f;

// With the 0.6 s length, the scale grows from 0.01 to 1.12 at 0.42 s and settles at 1 at 0.6 s.
// The arm takes the whole time to go from 20 to 150 degrees.
std::shared_ptr<Engine::AnimationClip> ArriveClip() {
    auto clip = std::make_shared<Engine::AnimationClip>(StarterFigure::ArriveTrigger);
    // Rises out of the road with a small overshoot.
    clip->AddKeys("", "localScale",
                  std::vector<AnimationKey>{{0.0f, Vector3(0.01f, 0.01f, 0.01f)}, {ArriveSeconds * 0.7f, Vector3(1.12f, 1.12f, 1.12f)},
                                            {ArriveSeconds, Vector3::one()}});
    // The path must match the name given to the arm object in Create, or these keys find nothing
    // to turn.
    clip->AddKeys("Arm", "localEulerAngles",
                  std::vector<AnimationKey>{{0.0f, Vector3(0.0f, 0.0f, 20.0f)}, {ArriveSeconds, Vector3(0.0f, 0.0f, ArmUp)}});
    clip->SetLength(ArriveSeconds);
    return clip;
}

// Keys fall every half second: 150 degrees at 0, 1 and 2 s, 110 at 0.5, 1.5 and 2.5 s, then 20 at
// 3 s. The loop stops at 2.5 s, so the closing key never shares a time with another.
std::shared_ptr<Engine::AnimationClip> CountdownClip() {
    auto clip = std::make_shared<Engine::AnimationClip>(StarterFigure::CountdownTrigger);
    std::vector<AnimationKey> keys;
    for (int swing = 0; swing < 3; ++swing) {
        const float start = static_cast<float>(swing) * SwingSeconds;
        keys.push_back({start, Vector3(0.0f, 0.0f, ArmUp)});
        keys.push_back({start + SwingSeconds * 0.5f, Vector3(0.0f, 0.0f, ArmSwing)});
    }
    // Go: the flag drops.
    keys.push_back({3.0f * SwingSeconds, Vector3(0.0f, 0.0f, 20.0f)});
    clip->AddKeys("Arm", "localEulerAngles", std::move(keys));
    // Ends exactly on the last key; a shorter clip would cut off the flag's drop.
    clip->SetLength(3.0f * SwingSeconds);
    return clip;
}

// Built on the first call and kept for the rest of the run. Figures get it as a pointer to const,
// so none can change the states of the others through it.
const std::shared_ptr<const Engine::AnimatorController>& Controller() {
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>();
        built->AddParameter(StarterFigure::ArriveTrigger, Engine::AnimatorControllerParameterType::Trigger);
        built->AddParameter(StarterFigure::CountdownTrigger, Engine::AnimatorControllerParameterType::Trigger);
        // All three states are added before any transition names them. Their addresses are held
        // across the later AddState calls, so the references it returns must stay valid as states
        // are added.
        Engine::AnimatorState* states[] = {&built->AddState("Idle", nullptr),
                                           &built->AddState(StarterFigure::ArriveTrigger, ArriveClip()),
                                           &built->AddState(StarterFigure::CountdownTrigger, CountdownClip())};
        // Either trigger plays its state from wherever the figure was left.
        for (Engine::AnimatorState* from : states) {
            // Three states with two transitions each make six, including one from Arrive to Arrive
            // and one from Countdown to Countdown.
            Engine::AnimatorState& state = *from;
            state.AddTransition(StarterFigure::ArriveTrigger).AddCondition(StarterFigure::ArriveTrigger, Engine::AnimatorConditionMode::If);
            state.AddTransition(StarterFigure::CountdownTrigger)
                .AddCondition(StarterFigure::CountdownTrigger, Engine::AnimatorConditionMode::If);
        }
        built->SetDefaultState("Idle");
        return built;
    }();
    return controller;
}

} // namespace

Engine::Animator* StarterFigure::Create(Engine::Transform* parent) {
    Engine::GameObject* root = AddEmpty(parent, "StarterFigure", Vector3::zero());
    const auto box = PrimitiveMeshes::Box();
    const auto cylinder = PrimitiveMeshes::Cylinder(10);
    AddPart(root->transform(), "Legs", cylinder, SuitColor, {0.0f, 0.45f, 0.0f}, {0.45f, 0.9f, 0.3f});
    AddPart(root->transform(), "Body", cylinder, SuitColor, {0.0f, 1.25f, 0.0f}, {0.6f, 0.7f, 0.4f});
    AddPart(root->transform(), "Head", box, SkinColor, {0.0f, 1.85f, 0.0f}, {0.34f, 0.36f, 0.34f});
    // The arm turns at the shoulder; the flag hangs from a pole in its hand.
    Engine::Transform* arm = AddEmpty(root->transform(), "Arm", {0.32f, 1.5f, 0.0f}, {0.0f, 0.0f, 20.0f})->transform();
    // Arm parts lie along the arm's negative y, so at 0 degrees it hangs straight down and at 150
    // it points up and outward.
    AddPart(arm, "Sleeve", box, SuitColor, {0.0f, -0.35f, 0.0f}, {0.16f, 0.7f, 0.16f});
    AddPart(arm, "Pole", cylinder, PoleColor, {0.0f, -0.95f, 0.0f}, {0.05f, 0.7f, 0.05f});
    // Six touching squares named Flag0 to Flag5, as the 0.22 step equals their width. The parity
    // of row plus column picks the colour: Flag0 is dark, Flag1 light, and Flag3 below Flag0 is
    // light again.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            AddPart(arm, "Flag" + std::to_string(row * 3 + column), box, (row + column) % 2 ? FlagLight : FlagDark,
                    {0.16f + 0.22f * static_cast<float>(column), -1.15f - 0.22f * static_cast<float>(row), 0.0f},
                    {0.22f, 0.22f, 0.03f});
    auto* animator = root->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Controller());
    return animator;
}

} // namespace Tarvo::Velorun::Content
