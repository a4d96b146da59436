/*
 * Builds the visible car bodies from primitive parts and registers a prefab factory for each row
 * of a fixed table. A row's model picks the base shape, its tier adds parts on top, and the parts
 * of each material slot are merged into one mesh. Shape carries the parts together with the
 * measurements later steps read, so the base shape must be complete before tier parts, shadow and
 * speed effects are placed. The merged meshes also give the size of the contact trigger and the
 * obstacle bounds, which are handed over through the CarBody component.
 */
#include "content/cars/CarBodies.h"

#include "content/cars/CarBodyEffects.h"
#include "content/cars/CarBodyMeshes.h"
#include "content/cars/NeonPrefabs.h"
#include "content/cars/WheelPrefabs.h"
#include "content/vfx/EffectParts.h"
#include "src/cars/CarBody.h"
#include "src/cars/CarTrigger.h"
#include "src/level/Constants.h"
#include "src/level/GameLayers.h"
#include "src/cars/CarObstacleBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace Tarvo::Velorun::Content {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Part = CarBodyMeshes::Part;

enum class Model { Pebble, Dart, Comet, Viper, Nova, Tempest };

// Material slots of a detail level, in renderer order: a skin paints slot 1.
enum Slot { Trim = 0, Paint = 1, Lamps = 2, SlotCount = 3 };

// One row of the table. The name is both the end of the prefab key and the name of the built
// object, while the tier only decides which parts are added. Boss_ElDiablo, for instance, is a
// Viper_T3 in another paint with a higher wing, wing plates and stripes.
struct BodyDefinition {
    const char* name;
    Model model;
    int tier;
    Color paint;
};

// Ground under the wheels, measured from the car's pivot.
constexpr float GroundY = -0.49f;

// The count must match the rows: one row too many does not compile, but one too few does and
// leaves an entry with a null name, which must not reach the std::string built in BodyNames.
const std::array<BodyDefinition, 25> Bodies{{
    {"Pebble_T1", Model::Pebble, 1, {0.95f, 0.85f, 0.3f}},   {"Pebble_T2", Model::Pebble, 2, {0.95f, 0.85f, 0.3f}},
    {"Dart_T1", Model::Dart, 1, {0.3f, 0.75f, 0.95f}},       {"Dart_T2", Model::Dart, 2, {0.3f, 0.75f, 0.95f}},
    {"Comet_T1", Model::Comet, 1, {0.85f, 0.2f, 0.15f}},     {"Comet_T2", Model::Comet, 2, {0.85f, 0.2f, 0.15f}},
    {"Comet_T3", Model::Comet, 3, {0.85f, 0.2f, 0.15f}},     {"Viper_T1", Model::Viper, 1, {0.2f, 0.7f, 0.3f}},
    {"Viper_T2", Model::Viper, 2, {0.2f, 0.7f, 0.3f}},       {"Viper_T3", Model::Viper, 3, {0.2f, 0.7f, 0.3f}},
    {"Tempest_T1", Model::Tempest, 1, {0.9f, 0.5f, 0.1f}},   {"Tempest_T2", Model::Tempest, 2, {0.9f, 0.5f, 0.1f}},
    {"Tempest_T3", Model::Tempest, 3, {0.9f, 0.5f, 0.1f}},   {"Nova_T1", Model::Nova, 1, {0.6f, 0.3f, 0.9f}},
    {"Nova_T2", Model::Nova, 2, {0.6f, 0.3f, 0.9f}},         {"Nova_T3", Model::Nova, 3, {0.6f, 0.3f, 0.9f}},
    {"Nova_T4", Model::Nova, 4, {0.6f, 0.3f, 0.9f}},         {"Boss_ElDiablo", Model::Viper, 4, {0.7f, 0.02f, 0.02f}},
    {"Boss_Chen", Model::Nova, 4, {0.95f, 0.75f, 0.1f}},     {"Boss_Manuel", Model::Comet, 4, {0.1f, 0.5f, 0.25f}},
    {"Boss_Marcus", Model::Tempest, 4, {0.15f, 0.15f, 0.2f}}, {"Boss_Pepe", Model::Pebble, 4, {0.95f, 0.45f, 0.6f}},
    {"Boss_MinJun", Model::Dart, 4, {0.95f, 0.95f, 0.98f}},  {"Boss_LilSian", Model::Nova, 4, {0.1f, 0.85f, 0.8f}},
    {"Boss_Furiosa", Model::Comet, 4, {0.5f, 0.05f, 0.35f}},
}};

// The parts of a body per material slot, and where tier parts go.
struct Shape {
    // Indexed by Slot; BuildBody makes one mesh and one renderer from each entry.
    std::array<std::vector<Part>, SlotCount> slots;
    float halfLength = 2.1f;
    // The deck and bonnet heights are typed in by hand to match the body part, so change them
    // together. The Pebble's body is centred at 0.05 and 0.5 high, which puts its top at 0.3.
    float deckY = 0.3f;  // top of the rear deck
    float hoodY = 0.3f;  // top of the bonnet
    // AddCabin overwrites this with the real top of the roof slab.
    float roofY = 0.8f;
    float centerOfMassY = 0.05f;
    // Where the tail lamps sit, for the trails.
    float tailLampX = 0.6f;
    float tailLampY = 0.05f;
};

// A glass house with a painted roof slab on top.
void AddCabin(Shape& s, Vector3 center, Vector3 size, float topScaleX, float topScaleZ, float topShiftZ = 0.0f) {
    s.slots[Trim].push_back(CarBodyMeshes::Tapered(center, size, topScaleX, topScaleZ, topShiftZ));
    // Tapered takes its shift in part units, so it is multiplied by the length here to keep the
    // slab over the glass. For the Pebble, y is 0.52 + 0.22 + 0.03 = 0.77 and z is -0.3 + 0.04 *
    // 2.3 = -0.208.
    const Vector3 roofCenter{center.x, center.y + size.y * 0.5f + 0.03f, center.z + topShiftZ * size.z};
    // The extra 4% lets the slab overhang the glass: on the Pebble the glass top is 1.32 wide and
    // the slab about 1.37.
    s.slots[Paint].push_back(CarBodyMeshes::Box(roofCenter, {size.x * topScaleX * 1.04f, 0.06f, size.z * topScaleZ * 1.04f}));
    // The slab is 0.06 thick, so its top lies 0.03 above its centre; the Pebble's roof ends at
    // 0.8.
    s.roofY = roofCenter.y + 0.03f;
}

// Bumpers, head and tail lamps at both ends of the body.
void AddEnds(Shape& s, float width, float bumperY) {
    // Same offsets as the lamp boxes below, kept so that the trails start at the lamps. The
    // Pebble's width of 1.62 gives x = 0.583, and its bumper at -0.12 gives y = 0.05.
    s.tailLampX = width * 0.36f;
    s.tailLampY = bumperY + 0.17f;
    for (float side : {1.0f, -1.0f}) {
        // Reads halfLength, so the model must set it before calling AddEnds. With 1.8 the bumpers
        // are centred at z = 1.83 and -1.83.
        const float z = side * (s.halfLength + 0.03f);
        s.slots[Trim].push_back(CarBodyMeshes::Box({0.0f, bumperY, z}, {width, 0.16f, 0.12f}));
        for (float x : {-width * 0.36f, width * 0.36f})
            s.slots[Lamps].push_back(CarBodyMeshes::Box({x, bumperY + 0.17f, z}, {width * 0.2f, 0.1f, 0.06f}));
    }
}

// Each case sets halfLength first, because AddEnds needs it, and gives heights for the tier parts
// that are added afterwards.
Shape BaseShape(Model model) {
    Shape s;
    switch (model) {
    case Model::Pebble:  // a tall, short hatch
        s.halfLength = 1.8f;
        s.slots[Paint].push_back(CarBodyMeshes::Tapered({0, 0.05f, 0}, {1.66f, 0.5f, 3.6f}, 0.95f, 0.92f));
        AddCabin(s, {0, 0.52f, -0.3f}, {1.5f, 0.44f, 2.3f}, 0.88f, 0.8f, 0.04f);
        s.hoodY = s.deckY = 0.3f;
        AddEnds(s, 1.62f, -0.12f);
        break;
    case Model::Dart:  // a wedge: the nose falls to the bumper, small cabin far back
        s.halfLength = 2.05f;
        // Scaling the top to 0.62 and shifting it by -0.19 keeps the tail upright and slopes only
        // the nose. The top runs from (-0.31 - 0.19) * 4.1 = -2.05 to (0.31 - 0.19) * 4.1 = 0.49,
        // while the floor reaches 2.05.
        s.slots[Paint].push_back(CarBodyMeshes::Tapered({0, 0.0f, 0}, {1.76f, 0.46f, 4.1f}, 0.92f, 0.62f, -0.19f));
        AddCabin(s, {0, 0.34f, -0.75f}, {1.3f, 0.26f, 1.5f}, 0.78f, 0.6f, -0.08f);
        // Lower than the deck because the nose already falls here: around z = 0.9, where the scoop
        // sits, the slope is at about 0.11.
        s.hoodY = 0.12f;
        s.deckY = 0.23f;
        s.centerOfMassY = 0.0f;
        AddEnds(s, 1.7f, -0.15f);
        break;
    case Model::Comet:  // muscle: long square bonnet with a bulge, cabin set back
        s.halfLength = 2.15f;
        s.slots[Paint].push_back(CarBodyMeshes::Tapered({0, 0.05f, 0}, {1.86f, 0.54f, 4.3f}, 0.98f, 0.97f));
        // The bulge is centred at 0.35 and 0.1 high, so it tops out at 0.4. That is the hoodY
        // below, and it keeps scoop and stripes above the bulge.
        s.slots[Paint].push_back(CarBodyMeshes::Tapered({0, 0.35f, 1.1f}, {0.7f, 0.1f, 1.5f}, 0.8f, 0.9f));
        AddCabin(s, {0, 0.5f, -0.55f}, {1.52f, 0.36f, 1.7f}, 0.9f, 0.72f, -0.05f);
        s.hoodY = 0.4f;
        s.deckY = 0.32f;
        AddEnds(s, 1.84f, -0.1f);
        break;
    case Model::Viper:  // low sports car: wide, flat, bubble cabin in the middle
        s.halfLength = 2.15f;
        s.slots[Paint].push_back(CarBodyMeshes::Tapered({0, -0.03f, 0}, {1.9f, 0.38f, 4.3f}, 0.88f, 0.86f, -0.02f));
        AddCabin(s, {0, 0.28f, -0.15f}, {1.3f, 0.26f, 1.6f}, 0.72f, 0.55f, -0.05f);
        for (float x : {-0.93f, 0.93f})
            s.slots[Trim].push_back(CarBodyMeshes::Box({x, 0.0f, -0.4f}, {0.06f, 0.18f, 0.8f}));
        s.hoodY = s.deckY = 0.16f;
        s.centerOfMassY = -0.05f;
        AddEnds(s, 1.8f, -0.17f);
        break;
    case Model::Nova:  // long-tailed coupe with a canopy and tail fins
        s.halfLength = 2.2f;
        s.slots[Paint].push_back(CarBodyMeshes::Tapered({0, 0.0f, 0}, {1.9f, 0.42f, 4.4f}, 0.85f, 0.78f, 0.06f));
        AddCabin(s, {0, 0.33f, 0.15f}, {1.2f, 0.26f, 2.3f}, 0.7f, 0.5f, -0.1f);
        // The fins are swept back: the upper edge runs from -0.315 to 0.035 around the fin's
        // centre, against -0.35 to 0.35 at the foot.
        for (float x : {-0.7f, 0.7f})
            s.slots[Paint].push_back(CarBodyMeshes::Tapered({x, 0.34f, -1.75f}, {0.08f, 0.34f, 0.7f}, 1.0f, 0.5f, -0.2f));
        s.hoodY = s.deckY = 0.2f;
        AddEnds(s, 1.7f, -0.14f);
        break;
    case Model::Tempest:  // rally wagon: tall, boxy, roof rack and a bull bar
        s.halfLength = 2.0f;
        s.slots[Paint].push_back(CarBodyMeshes::Box({0, 0.12f, 0}, {1.8f, 0.64f, 4.0f}));
        AddCabin(s, {0, 0.64f, -0.35f}, {1.66f, 0.4f, 2.6f}, 0.95f, 0.9f);
        // The rack and the roof lamps are placed from roofY, so they must come after AddCabin. It
        // leaves 0.9 here, which puts the rack at 0.96 and the lamps at 1.04.
        s.slots[Trim].push_back(CarBodyMeshes::Box({0, s.roofY + 0.06f, -0.35f}, {1.4f, 0.05f, 1.9f}));
        s.slots[Trim].push_back(CarBodyMeshes::Box({0, 0.05f, 2.12f}, {1.5f, 0.36f, 0.08f}));
        for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
            s.slots[Lamps].push_back(CarBodyMeshes::Box({x, s.roofY + 0.14f, 0.5f}, {0.2f, 0.12f, 0.08f}));
        s.hoodY = s.deckY = 0.44f;
        s.centerOfMassY = 0.15f;
        AddEnds(s, 1.78f, -0.12f);
        break;
    }
    // A new Model without its own case would arrive here with empty slots and the default
    // measurements.
    return s;
}

// Higher tiers: a wing from tier 2, a bonnet scoop and side skirts from tier 3, stripes and wing plates at 4.
void AddTierParts(Shape& s, int tier) {
    // Tiers add up, so a tier 3 body also has the tier 2 wing. The wing stands 0.3 in from the
    // tail, at z = -1.85 on the Comet.
    const float rear = -s.halfLength + 0.3f;
    if (tier >= 2) {
        const float wingY = s.deckY + (tier >= 4 ? 0.32f : 0.22f);
        // The struts fill the gap between deck and wing exactly. On a tier 2 Comet the wing is at
        // 0.32 + 0.22 = 0.54, so each strut is 0.22 high and centred at 0.43.
        for (float x : {-0.5f, 0.5f})
            s.slots[Trim].push_back(CarBodyMeshes::Box({x, (s.deckY + wingY) * 0.5f, rear}, {0.06f, wingY - s.deckY, 0.12f}));
        s.slots[Paint].push_back(CarBodyMeshes::Tapered({0, wingY, rear}, {1.6f, 0.05f, 0.4f}, 1.0f, 0.8f, -0.1f));
        if (tier >= 4)
            for (float x : {-0.82f, 0.82f})
                s.slots[Trim].push_back(CarBodyMeshes::Box({x, wingY, rear}, {0.04f, 0.2f, 0.46f}));
    }
    if (tier >= 3) {
        s.slots[Trim].push_back(CarBodyMeshes::Tapered({0, s.hoodY + 0.07f, 0.9f}, {0.5f, 0.14f, 0.6f}, 0.8f, 0.6f, -0.2f));
        for (float x : {-0.9f, 0.9f}) s.slots[Trim].push_back(CarBodyMeshes::Box({x, -0.2f, 0}, {0.08f, 0.1f, 2.2f}));
    }
    if (tier >= 4) {
        for (float x : {-0.2f, 0.2f}) {
            // Half the 0.01 thickness is added to the height, so the stripe lies on the surface
            // instead of sharing its plane. It covers 5% to 95% of the front half, from z = 0.11
            // to 2.04 on the Comet.
            s.slots[Trim].push_back(CarBodyMeshes::Box({x, s.hoodY + 0.005f, s.halfLength * 0.5f}, {0.16f, 0.01f, s.halfLength * 0.9f}));
            s.slots[Trim].push_back(CarBodyMeshes::Box({x, s.roofY + 0.005f, -0.3f}, {0.16f, 0.01f, 0.9f}));
        }
    }
}

// Makes a new material on every call; callers that want to share one keep it in a static.
std::shared_ptr<Engine::Material> MakeMaterial(Color color, Color emission = Color::black()) {
    auto material = std::make_shared<Engine::Material>();
    material->SetColor(color);
    material->SetEmissionColor(emission);
    return material;
}

// One instance serves every body, so a change to it is not limited to a single car. The same holds
// for the lamp and shadow materials.
const std::shared_ptr<Engine::Material>& TrimMaterial() {
    static const auto material = MakeMaterial({0.08f, 0.09f, 0.11f});
    return material;
}

const std::shared_ptr<Engine::Material>& LampMaterial() {
    static const auto material = MakeMaterial({1.0f, 0.95f, 0.8f}, {0.8f, 0.75f, 0.6f});
    return material;
}

// A soft dark disc: alpha falls from the middle to the edge.
const std::shared_ptr<Engine::Material>& ShadowMaterial() {
    // The lambda runs on the first call only, so the texture is painted once.
    static const std::shared_ptr<Engine::Material> material = [] {
        constexpr int size = 32;
        auto texture = std::make_shared<Engine::Texture2D>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Samples the pixel's centre and maps it to -1..1: x = 0 gives -0.969 and x = 31
                // gives 0.969.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                // The corners lie further than 1 from the middle, and the clamp stops their alpha
                // from going negative.
                const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // The factor 1.6 keeps the middle solid out to a radius of 0.375, where 0.625 *
                // 1.6 = 1; from there alpha falls to 0 at radius 1.
                texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, std::min(1.0f, edge * 1.6f)});
            }
        auto shadow = MakeMaterial({0.0f, 0.0f, 0.0f, 0.55f});
        shadow->SetMainTexture(std::move(texture));
        shadow->SetTransparent(true);
        shadow->SetUnlit(true);
        return shadow;
    }();
    return material;
}

// The position is set after the parenting, so it is an offset in the parent's space.
GameObject* Child(GameObject* parent, const char* name, const Vector3& localPosition = Vector3::zero()) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

Engine::MeshRenderer* AddRenderer(GameObject* object, std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material) {
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// Trails from the tail lamps and streaks off the back; the car's effects stretch the trails and start the
// streaks with its speed.
void AddSpeedEffects(GameObject* root, const Shape& shape) {
    // The look comes from the shared effects asset, while the positions come from the shape, so
    // each model's trails start at its own lamps.
    const CarBodyEffects& effects = CarBodyEffects::Instance();
    const float rear = -shape.halfLength - 0.05f;
    for (float side : {-1.0f, 1.0f}) {
        auto* trail = Child(root, "TailTrail", {side * shape.tailLampX, shape.tailLampY, rear})->AddComponent<Engine::TrailRenderer>();
        // With no lifetime the trail stays invisible until the car's speed gives it one.
        trail->SetTime(0.0f);
        trail->SetMinVertexDistance(effects.TailTrail.minVertexDistance);
        trail->SetWidthMultiplier(effects.TailTrail.widthMultiplier);
        trail->SetWidthCurve(effects.TailTrail.widthCurve);
        trail->SetColorGradient(effects.TailTrail.colorGradient);
        trail->SetBlendMode(effects.TailTrail.blend);
        trail->SetSprite(effects.TailTrail.sprite);
    }
    // The particles leave along local +z: turned round, that is backwards.
    EffectParts::AddParticles(EffectParts::Child(root, "SpeedStreaks", {0.0f, shape.deckY, rear}, {0.0f, 180.0f, 0.0f}),
                              effects.SpeedStreaks, effects.SpeedStreaksBlend, effects.SpeedStreaksSprite);
}

// Tier parts, shadow and effects read the measurements BaseShape leaves behind, so it runs first.
GameObject* BuildBody(const BodyDefinition& definition) {
    Shape shape = BaseShape(definition.model);
    AddTierParts(shape, definition.tier);

    GameObject* root = GameObject::Create(definition.name);
    auto* body = root->AddComponent<CarBody>();
    body->CenterOfMass = Child(root, "CenterOfMass", {0.0f, shape.centerOfMassY, 0.05f})->transform();

    GameObject* lods = Child(root, "LODs");
    body->CarBodyLODs = lods->transform();
    GameObject* lod0 = Child(lods, "LOD0");
    static const std::array<const char*, SlotCount> slotNames{"Trim", "Paint", "Lamps"};
    // Listed in Slot order, like the names above. The paint is made anew for each body, so
    // recolouring one car leaves the others alone, whereas trim and lamps are shared.
    const std::array<std::shared_ptr<Engine::Material>, SlotCount> materials{TrimMaterial(), MakeMaterial(definition.paint),
                                                                             LampMaterial()};
    Engine::Bounds bounds;
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto mesh = CarBodyMeshes::Combine(shape.slots[slot]);
        // The first mesh replaces the default box instead of growing it, so the result depends on
        // the meshes alone.
        if (slot == 0)
            bounds = mesh->bounds();
        else
            bounds.Encapsulate(mesh->bounds());
        AddRenderer(Child(lod0, slotNames[slot]), std::move(mesh), materials[slot]);
    }

    // Lifted 0.02 above the ground so the disc does not share the road's plane. It comes after the
    // bounds loop and so does not widen the trigger.
    GameObject* shadow = Child(root, "Shadow", {0.0f, GroundY + 0.02f, 0.0f});
    AddRenderer(shadow, CarBodyMeshes::Combine({CarBodyMeshes::Box(Vector3::zero(), {2.3f, 0.002f, shape.halfLength * 2.0f + 0.5f})}),
                ShadowMaterial());

    AddSpeedEffects(root, shape);

    // Exactly the body: a car that misses an obstacle by a hair is not punished for it.
    GameObject* triggerObject = Child(root, "Trigger");
    triggerObject->SetLayer(GameLayers::CarTrigger);
    auto* box = triggerObject->AddComponent<Engine::BoxCollider>();
    // The bounds are in mesh space. They fit here because LODs, LOD0, the slot objects and this
    // trigger all sit at the root's origin; moving one of them would shift the box off the body.
    box->SetCenter(bounds.center);
    box->SetSize(bounds.size());
    box->SetIsTrigger(true);
    body->Trigger = triggerObject->AddComponent<CarTrigger>();

    body->CarObstacleBounds = root->AddComponent<Velorun::CarObstacleBounds>();
    // The same box as the trigger, so both agree on the car's extent, wing and bumpers included.
    body->CarObstacleBounds->m_Bounds = bounds;
    return root;
}

} // namespace

// Names come in table order, bosses included.
std::vector<std::string> CarBodies::BodyNames() {
    std::vector<std::string> names;
    for (const BodyDefinition& definition : Bodies) names.emplace_back(definition.name);
    return names;
}

void CarBodies::RegisterAll() {
    // The factory keeps a reference to the table row, which is valid because Bodies lives as long
    // as the program. Nothing is built here; BuildBody runs when the factory is called.
    for (const BodyDefinition& definition : Bodies)
        Engine::Resources::RegisterPrefab(std::string(Constants::CarBodiesPath) + definition.name,
                                          [&definition](const Engine::Prefab&) { return BuildBody(definition); });
    WheelPrefabs::RegisterAll();
    NeonPrefabs::RegisterAll();
}

} // namespace Tarvo::Velorun::Content
