#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// A league presented on a dark panel: its large icon, its name and the close button ("CloseButton").
void BuildLeagueUnlockSreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
