#pragma once

#include "content/ui/ButtonLayouts.h"
#include "engine/math/Vector2.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/BossUnlockProgressBar.h"
#include "src/widgets/CurrencyAnimator.h"
#include "src/widgets/PlayerCurrencyIndicator.h"

#include <string>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content::ResultScreenKit {

// Measures of the result windows at the 1080 x 1920 reference, inside the safe area.
inline constexpr Engine::Vector2 PanelSize{880.0f, 760.0f};
// The panel's bottom edge above the safe area's, so its centre sits in the middle of the lower half.
inline constexpr float PanelBottom = 100.0f;
inline constexpr Engine::Vector2 MainButtonSize = PrimaryButtonSize;
// The main button's bottom edge above the panel's.
inline constexpr float MainButtonBottom = 64.0f;
inline constexpr Engine::Vector2 CurrencyPillSize{380.0f, 120.0f};
// Nothing tappable or read within this of the safe area's edge.
inline constexpr float EdgeMargin = 48.0f;

// A dimmed backdrop that takes the touches meant for the race behind, and the safe-area child the
// content goes in.
Engine::RectTransform* AddBackdropAndSafeArea(Engine::RectTransform* windowRoot);
// The light panel, centred in the lower half.
Engine::RectTransform* AddPanel(Engine::RectTransform* safeArea);

struct CurrencyPill {
    UI::PlayerCurrencyIndicator* indicator = nullptr;
    // Where flying coins land.
    Engine::RectTransform* coin = nullptr;
};
// The currency counter at the top right of the safe area.
CurrencyPill AddCurrencyPill(Engine::RectTransform* safeArea);

// Coins or cups flying over everything else in the window; add it last.
UI::CurrencyAnimator* AddFlights(Engine::RectTransform* windowRoot, const std::string& name, const std::string& sprite,
                                 Engine::Vector2 iconSize, Engine::RectTransform* start, Engine::RectTransform* finish);

} // namespace Tarvo::Velorun::Content::ResultScreenKit
