#pragma once

#include "content/levels/TrackTheme.h"

#include "engine/render/Texture2D.h"

#include <memory>

namespace Tarvo::Velorun {

// The road surface pattern: asphalt in the theme's colour, dashed lane marks and striped kerbs.
// Across the road u runs 0..1; along it the pattern repeats once per road width.
class RoadTexture {
public:
    static constexpr int Width = 64;
    static constexpr int Height = 16;
    static constexpr int Lanes = 3;

    static std::shared_ptr<Engine::Texture2D> Make(const TrackTheme& theme);
};

} // namespace Tarvo::Velorun
