#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The upgrade screen: the pit stop behind it (a view of its own just before the window, so it stays while
// the window hides for a tier step), the car's name and tiers, its level row with prize bubbles, the
// three stat panels ("UpgradeHandling", "UpgradeTopSpeed", "UpgradeAcceleration"), the counters,
// "RewardedButton" and "CloseButton".
void BuildUpgradeScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
