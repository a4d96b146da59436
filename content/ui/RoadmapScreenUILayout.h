#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The road map of leagues: a horizontal zig-zag of the leagues in a scroll view, the back button
// ("BackButton"), the scroll-to-current button ("ScrollToCurrentButton"), the swipe hint ("Tutor") and the
// popup's tap-to-continue hint ("TapToContinue").
void BuildRoadmapScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
