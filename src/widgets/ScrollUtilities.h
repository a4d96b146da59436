#pragma once

#include "engine/core/Routine.h"
#include "src/core/Action.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}

namespace Tarvo::Velorun::UI {

// Frame routines that glide a scroll view's content until an element sits in the middle of the view. The
// content is anchored at the view's top (or left) edge. A target past the content's range ends the glide
// as soon as the content passes the range's edge; onFinish runs either way.
class ScrollUtilities {
public:
    static Engine::Routine ScrollToElementByY(Engine::ScrollRect* scroll, Engine::RectTransform* item, float duration,
                                              Action<> onFinish);
    static Engine::Routine ScrollToElementByX(Engine::ScrollRect* scroll, Engine::RectTransform* item, float duration,
                                              Action<> onFinish);

private:
    enum class Axis { X = 0, Y = 1 };
    static Engine::Routine ScrollToElement(Engine::ScrollRect* scroll, Engine::RectTransform* item, float duration,
                                           Action<> onFinish, Axis axis);
};

} // namespace Tarvo::Velorun::UI
