#pragma once

#include "content/levels/TrackTheme.h"
#include "src/level/LevelConfig.h"
#include "src/level/LevelDocument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvo::Velorun {

// Lays out a level from a theme and a seed: the same inputs always give the same document.
class TrackGenerator {
public:
    static constexpr float SliceSpacing = 2.0f;
    static constexpr float RoadBehindStart = 60.0f;
    static constexpr float RoadAfterFinish = 80.0f;
    static constexpr int MaxAttempts = 60;

    // Tries successive layouts until one passes LevelChecks; false (with the last problems) if none does.
    static bool Generate(const TrackTheme& theme, uint32_t seed, float length, const std::string& name,
                         LevelDocument& out, std::vector<std::string>& problems);
    static LevelConfig MakeLevelConfig(const TrackTheme& theme, const std::string& name);

private:
    static LevelDocument Layout(const TrackTheme& theme, uint32_t seed, float length, const std::string& name);
};

} // namespace Tarvo::Velorun
