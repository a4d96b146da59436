/*
 * Registers a wheel prefab for each entry of a style table and lists the names from the same
 * table. A builder makes a root with two children, a tire and a rim, since each needs its own
 * material. The rim's pieces for both sides are gathered first and merged into one mesh. Sizes
 * follow from the shared wheel radius and the style's proportions, so a new look needs just a new
 * table row.
 */
#include "content/cars/WheelPrefabs.h"

#include "content/cars/CarBodyMeshes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"

#include <array>
#include <memory>

namespace Tarvo::Velorun::Content {

namespace {

using Engine::Color;
using Engine::Vector3;

struct WheelStyle {
    const char* name;
    float width;         // tire tread
    float rimRadius;     // share of the wheel radius
    int spokes;          // 0: a plain disc
    // Applies to the tire alone; rim discs and hubs have fixed facet counts.
    int segments;        // facets of the round tire
    Color tire;
    Color rim;
    // Emission colour of the rim; black adds no glow.
    Color rimGlow;
};

const std::array<WheelStyle, 6> Styles{{
    {"Street", 0.24f, 0.62f, 5, 12, {0.1f, 0.1f, 0.11f}, {0.7f, 0.72f, 0.75f}, Color::black()},
    {"Slick", 0.3f, 0.66f, 0, 14, {0.06f, 0.06f, 0.06f}, {0.85f, 0.85f, 0.85f}, Color::black()},
    {"Offroad", 0.32f, 0.5f, 6, 8, {0.14f, 0.12f, 0.1f}, {0.25f, 0.25f, 0.28f}, Color::black()},
    {"ChromeStar", 0.24f, 0.72f, 5, 14, {0.08f, 0.08f, 0.08f}, {0.95f, 0.95f, 1.0f}, {0.15f, 0.15f, 0.18f}},
    {"NeonRim", 0.24f, 0.68f, 4, 14, {0.05f, 0.05f, 0.06f}, {0.1f, 0.9f, 1.0f}, {0.1f, 0.8f, 0.9f}},
    {"Golden", 0.26f, 0.7f, 8, 14, {0.08f, 0.07f, 0.06f}, {1.0f, 0.78f, 0.2f}, {0.25f, 0.18f, 0.02f}},
}};

// Round parts lie with their axis along x.
const Vector3 AlongX{0.0f, 0.0f, 90.0f};

void AddPart(Engine::GameObject* root, const char* name, std::vector<CarBodyMeshes::Part> parts, Color color, Color glow) {
    Engine::GameObject* part = Engine::GameObject::Create(name);
    part->transform()->SetParent(root->transform(), false);
    part->AddComponent<Engine::MeshFilter>()->SetSharedMesh(CarBodyMeshes::Combine(parts));
    auto material = std::make_shared<Engine::Material>();
    material->SetColor(color);
    material->SetEmissionColor(glow);
    part->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

Engine::GameObject* BuildWheel(const WheelStyle& style) {
    Engine::GameObject* root = Engine::GameObject::Create(style.name);
    const float diameter = WheelPrefabs::Radius * 2.0f;
    // The cylinder's height is its y size, so the tread width goes there and AlongX then turns it
    // onto the axle.
    AddPart(root, "Tire", {CarBodyMeshes::Cylinder(Vector3::zero(), {diameter, style.width, diameter}, AlongX, style.segments)},
            style.tire, Color::black());

    // For Street this is 0.68 * 0.62, about 0.42.
    const float rimDiameter = diameter * style.rimRadius;
    // Sets the rim's centre plane slightly outside the tire's side, so the two surfaces do not
    // coincide. Street gets 0.24 / 2 + 0.005 = 0.125.
    const float face = style.width * 0.5f + 0.005f;
    std::vector<CarBodyMeshes::Part> rim;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * face;
        if (style.spokes == 0) {
            // A disc style needs no hub or spokes, and skipping them also keeps the spoke count of
            // 0 out of the angle division.
            rim.push_back(CarBodyMeshes::Cylinder({x, 0, 0}, {rimDiameter, 0.02f, rimDiameter}, AlongX, 12));
            continue;
        }
        rim.push_back(CarBodyMeshes::Cylinder({x, 0, 0}, {rimDiameter * 0.3f, 0.03f, rimDiameter * 0.3f}, AlongX, 8));
        for (int i = 0; i < style.spokes; ++i) {
            // Five spokes stand at 0, 72, 144, 216 and 288 degrees.
            const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(style.spokes);
            // Out from the hub along the spoke's own direction.
            const Vector3 turn{angle, 0.0f, 0.0f};
            // A spoke is half the rim diameter long, so moving its centre out by a quarter makes
            // it reach from the axle to the rim's edge.
            const Vector3 offset = Engine::Quaternion::Euler(turn) * Vector3{0.0f, rimDiameter * 0.25f, 0.0f};
            CarBodyMeshes::Part spoke = CarBodyMeshes::Box(Vector3{x, 0.0f, 0.0f} + offset, {0.02f, rimDiameter * 0.5f, 0.05f});
            // The box needs the same turn as its offset; without it the spokes would be placed in
            // a ring but all stand upright.
            spoke.eulerAngles = turn;
            rim.push_back(spoke);
        }
    }
    AddPart(root, "Rim", std::move(rim), style.rim, style.rimGlow);
    return root;
}

} // namespace

std::vector<std::string> WheelPrefabs::Names() {
    std::vector<std::string> names;
    for (const WheelStyle& style : Styles) names.emplace_back(style.name);
    return names;
}

void WheelPrefabs::RegisterAll() {
    // Capturing the style by reference works because the table is static and outlives the
    // registered builders' loop.
    for (const WheelStyle& style : Styles)
        Engine::Resources::RegisterPrefab(std::string(Folder) + style.name, [&style](const Engine::Prefab&) { return BuildWheel(style); });
}

} // namespace Tarvo::Velorun::Content
