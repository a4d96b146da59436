/*
 * Declares the builder that adds the not-enough-money window to windowsLayer.
 */
#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

void BuildNotEnoughMoneyScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
