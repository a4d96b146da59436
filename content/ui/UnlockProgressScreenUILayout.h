/*
 * Declares the function that builds the unlock progress screen under windowsLayer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildUnlockProgressScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
