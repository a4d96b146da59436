/*
 * Declares the call that builds the start screen under the windows layer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildStartScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
