#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The boss-won window: the boss reward and the "ContinueButton".
void BuildBossLevelCompletedUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
