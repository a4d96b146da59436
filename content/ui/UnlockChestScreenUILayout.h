/*
 * Declares the function that builds the chest unlock screen under windowsLayer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildUnlockChestScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
