#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun {

// The paint a skin puts on a car body ("Materials/Skins/<Name>"): a colour, optionally a generated pattern
// in a second colour ("Stripes", "Tiger" or "Fade"; anything else is plain paint).
class CarSkinMaterial : public Engine::DataAsset {
public:
    static constexpr int PatternTextureSize = 64;

    Engine::Color color = Engine::Color::white();
    Engine::Color patternColor = Engine::Color::black();
    std::string pattern;

    template <class F>
    void DescribeFields(F& f) {
        f("color", color);
        f("patternColor", patternColor);
        f("pattern", pattern);
    }

    // Shared by every body wearing the skin.
    const std::shared_ptr<Engine::Material>& Material() const { return material; }

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

private:
    // How much of the pattern colour shows at a texture coordinate, 0 to 1; negative for no pattern.
    float PatternWeight(float u, float v) const;

    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>();
};

} // namespace Tarvo::Velorun
