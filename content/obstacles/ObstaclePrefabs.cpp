/*
 * Turns an obstacle kind into a tree of game objects and sets it on the road. A table pairs kind
 * names with builder functions; RegisterAll exposes each name as a prefab whose factory calls
 * Build, and Place instantiates that prefab, so registration has to come before placement. In the
 * builders, Begin makes an inactive root with bounds, obstacle and body, and helpers then hang
 * shapes, hit boxes, signs and approach triggers on it. Place poses the root from the level's road
 * slices, fits sweepers to the road width and activates it last.
 */
#include "content/obstacles/ObstaclePrefabs.h"

#include "content/obstacles/ObstacleParts.h"
#include "content/obstacles/RendererBoundCollider.h"
#include "content/vfx/VFXPrefabs.h"

#include "src/animation/RendererBlinker.h"
#include "src/animation/RigidbodyRotation.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/obstacles/Obstacle.h"
#include "src/obstacles/ObstacleBlinkingActivationBehaviour.h"
#include "src/obstacles/ObstacleBounds.h"
#include "src/obstacles/ObstacleLateralMovementAnimator.h"
#include "src/obstacles/ObstaclePartsDownScaleAnimationStarter.h"
#include "src/obstacles/ObstaclePhysicsActivationBehaviour.h"
#include "src/obstacles/ObstacleTrigger.h"
#include "src/obstacles/ObstacleWarningObject.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Tarvo::Velorun {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using Shape = ObstacleParts::Shape;
using Trigger = EObstacleTriggerEventType;

// Approach triggers reach across any road and a little beyond, and high enough for crests and pipes.
constexpr float ApproachTriggerWidth = 26.0f;
constexpr float ApproachTriggerHeight = 4.0f;

// What the helpers need while one obstacle is put together. Parts under body belong to the
// obstacleObject; signs, approach triggers and whatever must stay when the body is off hang on
// root.
struct Assembly {
    GameObject* root = nullptr;
    Obstacle* obstacle = nullptr;
    ObstacleBounds* bounds = nullptr;
    GameObject* body = nullptr;
};

Assembly Begin(const std::string& kind, Vector3 boundsCenter, Vector3 boundsSize, bool lethal, bool isStatic) {
    Assembly a;
    a.root = GameObject::Create(kind);
    // Inactive from the start, so the obstacle is not live while half built; Place switches the
    // root on once it is posed and fitted.
    a.root->SetActive(false);
    a.bounds = a.root->AddComponent<ObstacleBounds>();
    a.bounds->m_Bounds = Engine::Bounds(boundsCenter, boundsSize);
    a.bounds->m_IsLethal = lethal;
    a.bounds->m_IsStatic = isStatic;
    a.obstacle = a.root->AddComponent<Obstacle>();
    a.body = ObstacleParts::Child(a.root, "Body");
    a.obstacle->obstacleObject = a.body;
    return a;
}

void AddApproachTrigger(const Assembly& a, Trigger type, float metresBefore) {
    // The box hangs on root, so it does not depend on the body being enabled, and it turns with
    // the obstacle's yaw. Its distance is a straight line along local -z, not along the bends of
    // the road. With a height of 4 the centre lies at 1.5, so the box spans -0.5 to 3.5; 40 metres
    // before gives z from -41 to -39.
    ObstacleParts::AddTrigger(a.root, type == Trigger::Warning ? "WarningTrigger" : "ActivationTrigger", a.obstacle, type,
                              {0.0f, ApproachTriggerHeight * 0.5f - 0.5f, -metresBefore},
                              {ApproachTriggerWidth, ApproachTriggerHeight, 2.0f}, false);
}

// A yellow diamond with a black mark, hidden until a car enters the warning trigger.
void AddWarningSign(const Assembly& a, Vector3 at, float metresBefore) {
    GameObject* sign = ObstacleParts::Child(a.root, "WarningSign", at);
    // Only the plate is turned, so the mark added below stays upright. A 0.75 square standing on
    // its corner is about 1.06 wide and high.
    ObstacleParts::AddShape(sign, Shape::Box, Vector3::zero(), {0.75f, 0.75f, 0.06f}, ObstacleParts::Yellow())
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
    ObstacleParts::AddShape(sign, Shape::Box, {0.0f, 0.08f, -0.04f}, {0.1f, 0.38f, 0.04f}, ObstacleParts::Black());
    ObstacleParts::AddShape(sign, Shape::Box, {0.0f, -0.22f, -0.04f}, {0.1f, 0.1f, 0.04f}, ObstacleParts::Black());
    a.obstacle->warningObject = sign->AddComponent<ObstacleWarningObject>();
    AddApproachTrigger(a, Trigger::Warning, metresBefore);
}

// Adds a hit zone tagged as a wall. The parent is a separate argument so that the zone can ride on
// a moving part such as an arm, a rotor or a falling block.
void AddWallTrigger(const Assembly& a, GameObject* parent, Vector3 center, Vector3 size) {
    ObstacleParts::AddTrigger(parent, "HitTrigger", a.obstacle, Trigger::Interaction, center, size, true);
}

// A soft prop leaves pieces that shrink away instead of its body.
void AddBrokenPieces(const Assembly& a, int pieces, const std::function<void(GameObject* piece, int index)>& lay) {
    GameObject* broken = ObstacleParts::Child(a.root, "Broken");
    broken->SetActive(false);
    auto* starter = broken->AddComponent<ObstaclePartsDownScaleAnimationStarter>();
    static const auto parameters = std::make_shared<const ObstaclePartsDownScaleAnimationParameters>();
    starter->animationParameters = parameters;
    for (int i = 0; i < pieces; ++i) {
        GameObject* piece = ObstacleParts::Child(broken, "Piece" + std::to_string(i));
        lay(piece, i);
        starter->obstacleParts.emplace_back(piece->transform());
    }
    a.obstacle->replaceObstacleObjectOnInteraction = broken;
    a.obstacle->VFXOnInteraction = Content::VFXPrefabs::ObstacleBreak;
    a.obstacle->oneTimeInteraction = true;
    a.obstacle->disableOnInteraction = true;
}

// A kinematic body is moved by code and ignores gravity and forces, so the mass matters only once
// that flag is cleared.
Engine::Rigidbody* AddKinematicBody(GameObject* object, float mass) {
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetMass(mass);
    body->SetIsKinematic(true);
    return body;
}

GameObject* Barrier() {
    Assembly a = Begin("Barrier", {0.0f, 0.6f, 0.0f}, {2.0f, 1.2f, 0.5f}, true, true);
    a.obstacle->VFXOnInteraction = Content::VFXPrefabs::Sparks;
    for (float x : {-0.9f, 0.9f})
        ObstacleParts::AddShape(a.body, Shape::Box, {x, 0.55f, 0.0f}, {0.15f, 1.1f, 0.15f}, ObstacleParts::Steel());
    // The boards lie from z = -0.2 to 0, in front of the posts' face at -0.075, so the stripes
    // look unbroken from the approach side. The lower board swaps the colours, which puts white
    // under red.
    ObstacleParts::AddStripedBar(a.body, {0.0f, 0.85f, -0.1f}, {2.0f, 0.45f, 0.2f}, 6, ObstacleParts::Red(), ObstacleParts::White());
    ObstacleParts::AddStripedBar(a.body, {0.0f, 0.35f, -0.1f}, {2.0f, 0.2f, 0.2f}, 6, ObstacleParts::White(), ObstacleParts::Red());
    AddWallTrigger(a, a.body, {0.0f, 0.6f, 0.0f}, {2.0f, 1.2f, 0.5f});
    AddWarningSign(a, {0.0f, 1.6f, 0.0f}, 40.0f);
    return a.root;
}

void ConeShape(GameObject* parent) {
    // The cone is about 0.28 wide at the band's lower edge of 0.44, so the 0.36 wide band shows
    // all round. The base plate is left to the caller because the broken version lays it down as a
    // separate piece.
    ObstacleParts::AddShape(parent, Shape::Cone, {0.0f, 0.45f, 0.0f}, {0.55f, 0.8f, 0.55f}, ObstacleParts::Orange());
    ObstacleParts::AddShape(parent, Shape::Cylinder, {0.0f, 0.5f, 0.0f}, {0.36f, 0.12f, 0.36f}, ObstacleParts::White());
}

GameObject* Cone() {
    Assembly a = Begin("Cone", {0.0f, 0.45f, 0.0f}, {0.7f, 0.9f, 0.7f}, false, true);
    ConeShape(a.body);
    ObstacleParts::AddShape(a.body, Shape::Box, {0.0f, 0.03f, 0.0f}, {0.7f, 0.06f, 0.7f}, ObstacleParts::Black());
    // Called directly instead of through AddWallTrigger, which would tag the zone as a wall; the
    // cone is not lethal.
    ObstacleParts::AddTrigger(a.body, "HitTrigger", a.obstacle, Trigger::Interaction, {0.0f, 0.45f, 0.0f},
                              {0.7f, 0.9f, 0.7f}, false);
    AddBrokenPieces(a, 2, [](GameObject* piece, int index) {
        if (index == 0) {
            // Knocked over, pointing ahead.
            piece->transform()->SetLocalPosition({0.3f, 0.0f, 0.6f});
            piece->transform()->SetLocalRotation(Quaternion::Euler(80.0f, 20.0f, 0.0f));
            ConeShape(piece);
        } else {
            piece->transform()->SetLocalPosition({-0.3f, 0.03f, 0.2f});
            piece->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
            ObstacleParts::AddShape(piece, Shape::Box, Vector3::zero(), {0.7f, 0.06f, 0.7f}, ObstacleParts::Black());
        }
    });
    return a.root;
}

void Crate(GameObject* parent, Vector3 at) {
    ObstacleParts::AddShape(parent, Shape::Box, at, {0.9f, 0.9f, 0.9f}, ObstacleParts::Yellow());
    // The band is 0.02 larger than the crate, standing out 0.01 on each side so that the two
    // surfaces do not flicker in the same plane.
    ObstacleParts::AddShape(parent, Shape::Box, at, {0.92f, 0.14f, 0.92f}, ObstacleParts::Black());
}

GameObject* CrateStack() {
    Assembly a = Begin("CrateStack", {0.0f, 0.9f, 0.0f}, {1.9f, 1.8f, 0.95f}, false, true);
    for (Vector3 at : {Vector3{-0.47f, 0.45f, 0.0f}, Vector3{0.47f, 0.45f, 0.0f}, Vector3{0.0f, 1.35f, 0.0f}}) Crate(a.body, at);
    ObstacleParts::AddTrigger(a.body, "HitTrigger", a.obstacle, Trigger::Interaction, {0.0f, 0.9f, 0.0f},
                              {1.9f, 1.8f, 0.95f}, false);
    // Thrown ahead and aside, tumbled.
    static const std::pair<Vector3, Vector3> scattered[] = {
        {{-1.0f, 0.45f, 0.8f}, {0.0f, 25.0f, 0.0f}}, {{0.9f, 0.45f, 1.2f}, {0.0f, -35.0f, 10.0f}}, {{0.1f, 0.45f, 2.0f}, {20.0f, 60.0f, 0.0f}}};
    // The piece count has to match the entries of scattered, which is indexed without a check. The
    // table is static, so the lambda reads it without capturing it.
    AddBrokenPieces(a, 3, [](GameObject* piece, int index) {
        const auto& [at, euler] = scattered[index];
        piece->transform()->SetLocalPosition(at);
        piece->transform()->SetLocalRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
        Crate(piece, Vector3::zero());
    });
    return a.root;
}

GameObject* PopUpWall() {
    Assembly a = Begin("PopUpWall", {0.0f, 0.8f, 0.0f}, {3.0f, 1.6f, 0.5f}, true, true);
    a.obstacle->VFXOnInteraction = Content::VFXPrefabs::Sparks;
    // Lowered out of sight until a car comes close; the slot in the road stays visible.
    a.obstacle->initialState = EInitialState::Disabled;
    ObstacleParts::AddStripedBar(a.root, {0.0f, 0.02f, 0.0f}, {3.2f, 0.04f, 0.6f}, 8, ObstacleParts::Yellow(), ObstacleParts::Black());
    ObstacleParts::AddStripedBar(a.body, {0.0f, 0.8f, 0.0f}, {3.0f, 1.5f, 0.4f}, 5, ObstacleParts::Red(), ObstacleParts::White());
    ObstacleParts::AddShape(a.body, Shape::Box, {0.0f, 1.58f, 0.0f}, {3.05f, 0.12f, 0.45f}, ObstacleParts::Steel());
    AddWallTrigger(a, a.body, {0.0f, 0.8f, 0.0f}, {3.0f, 1.6f, 0.5f});
    // A car meets the sign's trigger at 80 metres and the wall's at 45, which leaves 35 metres of
    // warning before the wall is activated.
    AddWarningSign(a, {0.0f, 2.3f, 0.0f}, 80.0f);
    AddApproachTrigger(a, Trigger::Activation, 45.0f);
    return a.root;
}

GameObject* Dropper() {
    Assembly a = Begin("Dropper", {0.0f, 0.6f, 0.0f}, {2.8f, 1.2f, 1.4f}, true, true);
    constexpr float HoldHeight = 6.0f;
    constexpr float Block = 1.2f;
    ObstacleParts::AddStripedBar(a.root, {0.0f, 0.02f, 0.0f}, {3.0f, 0.04f, 1.6f}, 7, ObstacleParts::Yellow(), ObstacleParts::Black());
    auto* drop = a.root->AddComponent<ObstaclePhysicsActivationBehaviour>();
    for (float x : {-0.75f, 0.75f}) {
        GameObject* block = ObstacleParts::Child(a.body, "Block", {x, HoldHeight, 0.0f});
        drop->rigidbodies.emplace_back(AddKinematicBody(block, 400.0f));
        block->AddComponent<Engine::BoxCollider>()->SetSize({Block, Block, Block});
        Crate(block, Vector3::zero());
        ObstacleParts::AddShape(block, Shape::Cylinder, {0.0f, 2.0f, 0.0f}, {0.06f, 3.0f, 0.06f}, ObstacleParts::Black());
        // The hit box rides on the block and measures 1.3 against the collider's 1.2, so it sticks
        // out by 0.05 on each side and is reached before the block itself.
        AddWallTrigger(a, block, Vector3::zero(), {Block + 0.1f, Block + 0.1f, Block + 0.1f});
    }
    a.obstacle->activationBehaviour = drop;
    AddWarningSign(a, {0.0f, 2.4f, 0.0f}, 90.0f);
    AddApproachTrigger(a, Trigger::Activation, 55.0f);
    return a.root;
}

GameObject* Sweeper() {
    // The box covers the whole sweep once the road is known.
    Assembly a = Begin("Sweeper", {0.0f, 0.5f, 0.0f}, {5.0f, 1.0f, 0.6f}, true, false);
    GameObject* arm = ObstacleParts::Child(a.body, "Arm");
    // Only half set up here: road, distance and range come from FitToRoad, so a sweeper built
    // without Place lacks them. There is no activation trigger either.
    auto* animator = a.root->AddComponent<ObstacleLateralMovementAnimator>();
    animator->rigidbodyComponent = AddKinematicBody(arm, 200.0f);
    animator->animationTime = 1.8f;
    ObstacleParts::AddStripedBar(arm, {0.0f, 0.45f, 0.0f}, {1.8f, 0.9f, 0.5f}, 4, ObstacleParts::Red(), ObstacleParts::White());
    ObstacleParts::AddShape(arm, Shape::Cylinder, {0.0f, 1.0f, 0.0f}, {0.3f, 0.2f, 0.3f}, ObstacleParts::Laser());
    AddWallTrigger(a, arm, {0.0f, 0.5f, 0.0f}, {1.8f, 1.0f, 0.6f});
    AddWarningSign(a, {0.0f, 2.6f, 0.0f}, 60.0f);
    return a.root;
}

GameObject* Blinker() {
    Assembly a = Begin("Blinker", {0.0f, 0.7f, 0.0f}, {3.6f, 1.4f, 0.3f}, true, true);
    a.obstacle->VFXOnInteraction = Content::VFXPrefabs::Sparks;
    for (float x : {-1.7f, 1.7f}) {
        ObstacleParts::AddShape(a.body, Shape::Cylinder, {x, 0.7f, 0.0f}, {0.25f, 1.4f, 0.25f}, ObstacleParts::Black());
        ObstacleParts::AddShape(a.body, Shape::Cylinder, {x, 1.45f, 0.0f}, {0.3f, 0.1f, 0.3f}, ObstacleParts::Yellow());
    }
    GameObject* beam = ObstacleParts::Child(a.body, "Beam", {0.0f, 0.7f, 0.0f});
    GameObject* glow = ObstacleParts::AddShape(beam, Shape::Box, Vector3::zero(), {3.2f, 0.6f, 0.06f}, ObstacleParts::Laser());
    auto* blinker = glow->AddComponent<Animations::RendererBlinker>();
    blinker->rendererComponent = glow->GetComponent<Engine::MeshRenderer>();
    blinker->activityTime = 0.8f;
    blinker->inactivityTime = 0.8f;
    auto* blinking = a.root->AddComponent<ObstacleBlinkingActivationBehaviour>();
    blinking->blinkers.emplace_back(blinker);
    a.obstacle->activationBehaviour = blinking;
    ObstacleTrigger* hit = ObstacleParts::AddTrigger(beam, "HitTrigger", a.obstacle, Trigger::Interaction, Vector3::zero(),
                                                     {3.2f, 0.7f, 0.3f}, true);
    // Only the shown beam hurts: a car may slip through while it is off.
    auto* bound = hit->gameObject()->AddComponent<RendererBoundCollider>();
    // The collider is bound to the very renderer the blinker switches, so beam and hit box share
    // one rhythm; with 0.8 on and 0.8 off the way is open half the time.
    bound->rendererComponent = blinker->rendererComponent;
    bound->colliderComponent = hit->gameObject()->GetComponent<Engine::BoxCollider>();
    AddApproachTrigger(a, Trigger::Activation, 70.0f);
    return a.root;
}

GameObject* Spinner() {
    constexpr float BarLength = 3.0f;
    // The bar turns inside a circle 3.0 across; its hit box corners reach about 1.51 from the
    // axis, within the 1.6 of the bounds. The square covers the bar at every angle, so it can
    // count as static though the rotor moves.
    Assembly a = Begin("Spinner", {0.0f, 0.6f, 0.0f}, {BarLength + 0.2f, 1.2f, BarLength + 0.2f}, true, true);
    a.obstacle->VFXOnInteraction = Content::VFXPrefabs::Sparks;
    ObstacleParts::AddShape(a.body, Shape::Cylinder, {0.0f, 0.6f, 0.0f}, {0.4f, 1.2f, 0.4f}, ObstacleParts::Yellow());
    ObstacleParts::AddShape(a.body, Shape::Cylinder, {0.0f, 0.02f, 0.0f}, {BarLength, 0.04f, BarLength}, ObstacleParts::Black());
    AddWallTrigger(a, a.body, {0.0f, 0.6f, 0.0f}, {0.5f, 1.2f, 0.5f});
    GameObject* rotor = ObstacleParts::Child(a.body, "Rotor", {0.0f, 0.7f, 0.0f});
    auto* spin = rotor->AddComponent<Animations::RigidbodyRotation>();
    spin->m_Rigidbody = AddKinematicBody(rotor, 150.0f);
    spin->speed = 140.0f;
    ObstacleParts::AddStripedBar(rotor, Vector3::zero(), {BarLength, 0.25f, 0.3f}, 6, ObstacleParts::Red(), ObstacleParts::White());
    AddWallTrigger(a, rotor, Vector3::zero(), {BarLength, 0.5f, 0.4f});
    AddWarningSign(a, {0.0f, 2.2f, 0.0f}, 50.0f);
    return a.root;
}

GameObject* LevelCrossingGate() {
    // The arm runs along local x, across the road, so its bounds cover the lanes it closes; the post stands
    // at the road edge.
    constexpr float ArmLength = 4.8f;
    Assembly a = Begin("LevelCrossingGate", {0.0f, 0.6f, 0.0f}, {ArmLength, 1.2f, 0.4f}, true, true);
    a.obstacle->VFXOnInteraction = Content::VFXPrefabs::Sparks;
    ObstacleParts::AddShape(a.body, Shape::Box, {-ArmLength * 0.5f, 0.65f, 0.0f}, {0.3f, 1.3f, 0.3f}, ObstacleParts::Steel());
    ObstacleParts::AddShape(a.body, Shape::Cylinder, {-ArmLength * 0.5f, 1.4f, 0.0f}, {0.25f, 0.2f, 0.25f}, ObstacleParts::Laser());
    GameObject* arm = ObstacleParts::Child(a.body, "Arm", {0.0f, 0.95f, 0.0f});
    ObstacleParts::AddStripedBar(arm, Vector3::zero(), {ArmLength, 0.2f, 0.15f}, 8, ObstacleParts::Red(), ObstacleParts::White());
    // The hit box hangs on body and spans the full arm length from 0.1 to 1.3 in height, so the
    // space under the bar counts as closed too.
    AddWallTrigger(a, a.body, {0.0f, 0.7f, 0.0f}, {ArmLength, 1.2f, 0.4f});
    AddWarningSign(a, {-ArmLength * 0.5f, 1.9f, 0.0f}, 40.0f);
    return a.root;
}

using Builder = GameObject* (*)();

// The one list of kinds: Build and Kinds read it, and through Kinds registration does too, so a
// new obstacle needs its builder and an entry here. The names double as prefab names and as the
// kinds written in level documents. They must be unique, as Build takes the first match.
const std::vector<std::pair<std::string, Builder>>& Builders() {
    static const std::vector<std::pair<std::string, Builder>> builders = {
        {"Barrier", &Barrier}, {"Cone", &Cone},       {"CrateStack", &CrateStack}, {"PopUpWall", &PopUpWall},
        {"Dropper", &Dropper}, {"Sweeper", &Sweeper}, {"Blinker", &Blinker},       {"Spinner", &Spinner},
        {"LevelCrossingGate", &LevelCrossingGate},
    };
    return builders;
}

// What only the level knows: the road a sweeper runs on and how much of it the sweep covers.
void FitToRoad(GameObject* object, const LevelDocument::Obstacle& placement, LevelPrefabConfig& level, float roadWidth) {
    // Having this animator is what marks an obstacle as needing the road; the other kinds leave
    // unchanged.
    auto* animator = object->GetComponent<ObstacleLateralMovementAnimator>();
    if (!animator) return;
    animator->levelContentConfig = &level;
    animator->distanceFromStart = placement.distance;
    // Offsets become fractions of the road width, 0 being the middle: an offset of 2 on a road 10
    // wide gives 0.2, and the range reaches half of SweepWidthFraction to either side. The width
    // must not be zero.
    const float centre = placement.lateralOffset / roadWidth;
    animator->normalizedLateralMoveRange =
        FloatRange(centre - ObstaclePrefabs::SweepWidthFraction * 0.5f, centre + ObstaclePrefabs::SweepWidthFraction * 0.5f);
    auto* bounds = object->GetComponent<ObstacleBounds>();
    Vector3 size = bounds->m_Bounds.size();
    // The range is that of the arm's centre, so its own width of 1.8, as built in Sweeper, is
    // added: half of it sticks out at each end. Height, depth and centre are kept.
    size.x = roadWidth * ObstaclePrefabs::SweepWidthFraction + 1.8f;
    bounds->m_Bounds = Engine::Bounds(bounds->m_Bounds.center, size);
}

} // namespace

const std::vector<std::string>& ObstaclePrefabs::Kinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> names;
        for (const auto& [name, builder] : Builders()) names.push_back(name);
        return names;
    }();
    return kinds;
}

bool ObstaclePrefabs::IsKnownKind(const std::string& kind) {
    const auto& kinds = Kinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

void ObstaclePrefabs::RegisterAll() {
    // The factory runs after the loop has ended, so it keeps its own copy of the name.
    for (const std::string& kind : Kinds())
        Engine::Resources::RegisterPrefab(Folder + kind, [kind](const Engine::Prefab&) { return Build(kind); });
}

GameObject* ObstaclePrefabs::Build(const std::string& kind) {
    for (const auto& [name, builder] : Builders())
        if (name == kind) return builder();
    Engine::Debug::LogError("No obstacle of kind '" + kind + "'");
    return nullptr;
}

GameObject* ObstaclePrefabs::Place(const LevelDocument::Obstacle& placement, const std::string& levelName,
                                   LevelPrefabConfig& level, Engine::Transform* parent) {
    const RoadSlicesMap* map = level.RoadSlicesMap();
    // The kind is tested before the map, so a misspelt kind is reported even for a level without a
    // road map, while a missing map is passed over silently. Callers must expect null in both
    // cases.
    if (!IsKnownKind(placement.kind)) {
        Engine::Debug::LogError(levelName + ": unknown obstacle kind '" + placement.kind + "', skipped");
        return nullptr;
    }
    if (!map) return nullptr;
    GameObject* object = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(Folder + placement.kind), parent);
    if (!object) return nullptr;
    const RoadSlice slice = map->EvaluateByDistance(placement.distance);
    const RoadSlicePoint point = slice.GetRoadSlicePointByLateralOffset(placement.lateralOffset);
    // Height is measured along the road's normal, not straight up, so an obstacle on a banked
    // stretch stands square to the surface. The pose is local, so the map's coordinates are taken
    // as the parent's space.
    object->transform()->SetLocalPosition(point.position + point.normal * placement.height);
    // Yaw is applied first, about the obstacle's own upright axis, and the result is then aligned
    // with the road; the other order would tilt obstacles off a sloping road. Yaw 0 leaves local
    // +z along the road, which puts the approach triggers at lower distances.
    object->transform()->SetLocalRotation(Quaternion::LookRotation(slice.forward, point.normal) *
                                          Quaternion::Euler(0.0f, placement.yaw, 0.0f));
    // Done before activation, so that a sweeper goes live with its road, distance and range in
    // place.
    FitToRoad(object, placement, level, slice.width);
    object->SetActive(true);
    return object;
}

} // namespace Tarvo::Velorun
