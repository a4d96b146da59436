/*
 * Scrolls a material's texture and shifts its hue while keeping saturation, brightness and alpha.
 * Start chooses the material slot and may replace it with a private copy; UpdateObject then works
 * on the stored material. The current hue lives in the material's colour, which is converted to
 * HSV and back on each update.
 */
#include "src/animation/TileMove.h"

#include "src/core/UpdateLayerEnumExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Tarvo::Animations {
namespace {

void ToHSV(const Engine::Color& c, float& h, float& s, float& v) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    const float span = high - low;
    v = high;
    s = high > 0.0f ? span / high : 0.0f;
    // A grey has no hue, and dividing by its zero span has to be avoided.
    if (span <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths = 0.0f;
    if (high == c.r) sixths = (c.g - c.b) / span;
    else if (high == c.g) sixths = 2.0f + (c.b - c.r) / span;
    else sixths = 4.0f + (c.r - c.g) / span;
    // Repeat brings negative hues back into 0..1: the colour (1, 0, 0.5) gives -0.5 sixths, about
    // -0.083, which becomes 0.917.
    h = Engine::Mathf::Repeat(sixths / 6.0f, 1.0f);
}

Engine::Color FromHSV(float h, float s, float v, float alpha) {
    const float sixths = Engine::Mathf::Repeat(h, 1.0f) * 6.0f;
    // The limit of 5 keeps a hue that rounds up to 6 sixths in the last sector.
    const int sector = std::min(5, static_cast<int>(sixths));
    const float f = sixths - static_cast<float>(sector);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
    }
}

} // namespace

void TileMove::Start() {
    rendererComponent = gameObject()->GetComponent<Engine::MeshRenderer>();
    if (!rendererComponent) return;
    std::vector<std::shared_ptr<Engine::Material>> materials = rendererComponent->sharedMaterials();
    // With a bad index or an empty slot the material stays unset, and UpdateObject then does
    // nothing.
    if (MaterialID < 0 || MaterialID >= static_cast<int>(materials.size()) || !materials[static_cast<size_t>(MaterialID)]) return;
    auto& slot = materials[static_cast<size_t>(MaterialID)];
    // Without a copy, the changes below reach every renderer that shares this material.
    if (Uniqueparam) {
        // This tile's own copy, so its neighbours keep their colours.
        auto own = std::make_shared<Engine::Material>();
        own->SetColor(slot->color());
        own->SetMainTexture(slot->mainTexture());
        own->SetMainTextureOffset(slot->mainTextureOffset());
        own->SetMainTextureScale(slot->mainTextureScale());
        own->SetEmissionColor(slot->emissionColor());
        own->SetUnlit(slot->unlit());
        own->SetTransparent(slot->transparent());
        // The slot refers into the local list, so the list has to be handed back to the renderer
        // to take effect.
        slot = own;
        rendererComponent->SetSharedMaterials(materials);
    }
    // Hue 1 wraps to 0, giving pure red with the old alpha. Full saturation matters because a grey
    // would lose its hue at the next conversion.
    slot->SetColor(FromHSV(1.0f, 1.0f, 1.0f, slot->color().a));
    material = slot;
}

void TileMove::UpdateObject(float /*deltaTime*/) {
    if (!material) return;
    const float time = Engine::Time::time();
    // Computed from the total time rather than added up, so a skipped update does not shift the
    // scroll.
    material->SetMainTextureOffset({time * SpeedUV.x, time * SpeedUV.y});
    const Engine::Color color = material->color();
    ToHSV(color, currentHue, currentSaturation, currentBrightness);
    if (RandomColor) {
        // A fixed step per update that does not depend on deltaTime, so the pace follows the
        // layer's update rate.
        currentHue += ChangeColorSpeed * ColorChangeSpeedMultiplier;
        if (currentHue >= 1.0f) currentHue = 0.0f;
    } else {
        ToHSV(Color_1, hue1, saturation1, brightness1);
        ToHSV(Color_2, hue2, saturation2, brightness2);
        min = std::min(hue1, hue2);
        max = std::max(hue1, hue2);
        // Moves back and forth between the two hues: at a speed of 50 one way takes 2 seconds. The
        // path does not wrap round the colour wheel, so 0.1 and 0.9 blend through 0.5.
        currentHue = Engine::Mathf::Lerp(min, max, Engine::Mathf::PingPong(time * ChangeColorSpeed / 100.0f, 1.0f));
    }
    material->SetColor(FromHSV(currentHue, currentSaturation, currentBrightness, color.a));
}

IUpdater& TileMove::UpdateSystem() { return UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::Physics); }

} // namespace Tarvo::Animations
