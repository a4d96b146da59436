#pragma once

namespace Tarvo::Velorun::Content {

// The billboards over the cars: the canvas they float on ("UI/CarHUDCanvas") and the two templates, a
// bot's place and the boss's portrait.
class CarHUDLayouts {
public:
    static constexpr const char* CarPlaceHUDPath = "UI/CarPlaceHUD";
    static constexpr const char* CarBossHUDPath = "UI/CarBossHUD";

    static void RegisterAll();
};

} // namespace Tarvo::Velorun::Content
