#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The level-completed window: place cup, boss bar, reward and the "NextButton".
void BuildLevelCompletedUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
