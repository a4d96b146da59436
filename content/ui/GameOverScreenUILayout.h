/*
 * Declares the builder that adds the race-lost window to the windows layer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildGameOverScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
