/*
 * Declares the builder that adds the level transition window to windowsLayer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildLevelTransitionWindowUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
