/*
 * Declares the builder that adds the location transition window to windowsLayer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildLocationTransitionScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
