/*
 * Declares the builder that adds the countdown window to the windows layer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildCountdownScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
