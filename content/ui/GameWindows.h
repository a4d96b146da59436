#pragma once

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// Builds one window (inactive) as the last child of the windows layer.
using WindowBuilder = void (*)(Engine::RectTransform* windowsLayer);

// Every window of the game in drawing order: later ones are drawn over earlier ones.
const std::vector<WindowBuilder>& GameWindows();

} // namespace Tarvo::Velorun::Content
