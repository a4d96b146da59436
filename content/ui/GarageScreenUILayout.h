#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The garage: the car's 3D preview with its name, tier and stat bars at the top, the category tabs, and
// below them the scrolling grid of the chosen category's items.
void BuildGarageScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
