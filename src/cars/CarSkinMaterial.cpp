/*
 * Reads a paint record and applies it to the single material that bodies share. Plain paint only
 * sets the colour, while a known pattern is baked together with both colours into a texture.
 * Reading again changes the same material object, so its holders see the new paint.
 */
#include "src/cars/CarSkinMaterial.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace Tarvo::Velorun {

float CarSkinMaterial::PatternWeight(float u, float v) const {
    // Two bands, each 0.1 wide, centred at 0.42 and 0.58.
    if (pattern == "Stripes") return (std::fabs(u - 0.42f) < 0.05f || std::fabs(u - 0.58f) < 0.05f) ? 1.0f : 0.0f;
    if (pattern == "Tiger") {
        // The inner sine bends the bands across u.
        const float wave = std::sin(v * 18.0f + std::sin(u * 9.0f) * 1.6f);
        return wave > 0.55f ? 1.0f : 0.0f;
    }
    if (pattern == "Fade") return Engine::Mathf::SmoothStep(0.0f, 1.0f, v);
    return -1.0f;
}

void CarSkinMaterial::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
    // An unknown pattern gives -1 at every coordinate, so one probe is enough.
    if (PatternWeight(0.0f, 0.0f) < 0.0f) {
        material->SetColor(color);
        material->SetMainTexture(nullptr);
        return;
    }
    auto texture = std::make_shared<Engine::Texture2D>(PatternTextureSize, PatternTextureSize);
    for (int y = 0; y < PatternTextureSize; ++y)
        for (int x = 0; x < PatternTextureSize; ++x) {
            // The half samples the texel centre: x 0 gives 0.5 / 64.
            const float u = (static_cast<float>(x) + 0.5f) / PatternTextureSize;
            const float v = (static_cast<float>(y) + 0.5f) / PatternTextureSize;
            texture->SetPixel(x, y, Engine::Color::Lerp(color, patternColor, PatternWeight(u, v)));
        }
    material->SetColor(Engine::Color::white());
    material->SetMainTexture(std::move(texture));
}

} // namespace Tarvo::Velorun
