#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The boss-lost window: "RetryButton" and "CancelButton".
void BuildBossLevelFailedUINoReward(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
