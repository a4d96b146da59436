/*
 * Registers a prefab for each entry of one style table, and lists the names from that same table
 * so the two stay in step. A builder makes a root with a thin, unlit, see-through box placed low
 * under it. Plain styles glow in a single colour, while the rainbow style also gets a texture
 * generated in code.
 */
#include "content/cars/NeonPrefabs.h"

#include "content/cars/CarBodyMeshes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace Tarvo::Velorun::Content {

namespace {

using Engine::Color;
using Engine::Vector3;

struct NeonStyle {
    const char* name;
    Color color;
    // Adds the generated hue texture on top of the colour.
    bool rainbow;
};

const std::array<NeonStyle, 5> Styles{{
    {"CyanGlow", {0.1f, 0.95f, 1.0f}, false},
    {"MagentaGlow", {1.0f, 0.15f, 0.85f}, false},
    {"LimeGlow", {0.55f, 1.0f, 0.1f}, false},
    {"AmberGlow", {1.0f, 0.65f, 0.05f}, false},
    {"Rainbow", Color::white(), true},
}};

// Just above the ground under a car standing on its wheels.
constexpr float StripY = -0.46f;
const Vector3 StripSize{1.7f, 0.01f, 3.9f};

// Hues around the colour wheel along the car's length.
std::shared_ptr<Engine::Texture2D> RainbowTexture() {
    constexpr int length = 32;
    auto texture = std::make_shared<Engine::Texture2D>(1, length);
    for (int y = 0; y < length; ++y) {
        // Dividing by the length rather than length - 1 stops the last row at 5.81, just short of
        // 6, where red would repeat.
        const float hue = static_cast<float>(y) / length * 6.0f;
        // Each channel is the same clamped wave, shifted by its offset. Row 0 has hue 0 and gives
        // (1, 0, 0), red; row 16 has hue 3 and gives (0, 1, 1), cyan.
        const auto channel = [hue](float offset) {
            return std::clamp(std::fabs(std::fmod(hue + offset, 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
        };
        texture->SetPixel(0, y, {channel(0.0f), channel(4.0f), channel(2.0f), 1.0f});
    }
    return texture;
}

Engine::GameObject* BuildNeon(const NeonStyle& style) {
    Engine::GameObject* root = Engine::GameObject::Create(style.name);
    Engine::GameObject* strip = Engine::GameObject::Create("Strip");
    strip->transform()->SetParent(root->transform(), false);
    strip->transform()->SetLocalPosition({0.0f, StripY, 0.0f});
    strip->AddComponent<Engine::MeshFilter>()->SetSharedMesh(CarBodyMeshes::Combine({CarBodyMeshes::Box(Vector3::zero(), StripSize)}));
    auto material = std::make_shared<Engine::Material>();
    // The alpha of 0.85 goes together with the transparent flag set below.
    material->SetColor({style.color.r, style.color.g, style.color.b, 0.85f});
    material->SetEmissionColor(style.color);
    material->SetUnlit(true);
    material->SetTransparent(true);
    if (style.rainbow) material->SetMainTexture(RainbowTexture());
    strip->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return root;
}

} // namespace

std::vector<std::string> NeonPrefabs::Names() {
    std::vector<std::string> names;
    for (const NeonStyle& style : Styles) names.emplace_back(style.name);
    return names;
}

void NeonPrefabs::RegisterAll() {
    // The builder keeps a reference to its style, which is sound because the table has static
    // storage and outlives the loop.
    for (const NeonStyle& style : Styles)
        Engine::Resources::RegisterPrefab(std::string(Folder) + style.name, [&style](const Engine::Prefab&) { return BuildNeon(style); });
}

} // namespace Tarvo::Velorun::Content
