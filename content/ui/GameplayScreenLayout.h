#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The race HUD, small and at the edges so the road ahead stays clear: the level number and the progress
// bar across the top, the player's place big at the top left, the speed with its gauge at the bottom right.
void BuildGameplayScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
