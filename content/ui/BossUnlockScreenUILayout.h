/*
 * Declares the builder that adds the new-boss window, with its component and contents, under
 * windowsLayer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildBossUnlockScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
