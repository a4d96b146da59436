/*
 * Glides a scroll view along one axis until an element is centred. Both public routines hand their
 * axis to ScrollToElement, which lets the layout settle, computes a target distance in the
 * viewport's space and then moves the content frame by frame. Distances are turned so that a
 * larger one reveals more on either axis, which lets one loop and one range check serve both.
 */
#include "src/widgets/ScrollUtilities.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Tarvo::Velorun::UI {

Engine::Routine ScrollUtilities::ScrollToElementByY(Engine::ScrollRect* scroll, Engine::RectTransform* item, float duration,
                                                    Action<> onFinish) {
    return ScrollToElement(scroll, item, duration, std::move(onFinish), Axis::Y);
}

Engine::Routine ScrollUtilities::ScrollToElementByX(Engine::ScrollRect* scroll, Engine::RectTransform* item, float duration,
                                                    Action<> onFinish) {
    return ScrollToElement(scroll, item, duration, std::move(onFinish), Axis::X);
}

Engine::Routine ScrollUtilities::ScrollToElement(Engine::ScrollRect* scroll, Engine::RectTransform* item, float duration,
                                                 Action<> onFinish, Axis axis) {
    // The routine is suspended between frames, so the objects are held by references that can be
    // tested again after each wait.
    const Engine::Ref<Engine::ScrollRect> view(scroll);
    const Engine::Ref<Engine::RectTransform> element(item);
    // Items spawned this frame have no place until the layout has run.
    Engine::Canvas::ForceUpdateCanvases();
    co_await Engine::EndOfFrame();

    Engine::RectTransform* content = view ? view->content() : nullptr;
    Engine::RectTransform* viewport = view ? view->viewport() : nullptr;
    if (content && viewport && element) {
        const int i = static_cast<int>(axis);
        // Revealing lower items moves the content up; revealing items further right moves it left.
        const float sign = axis == Axis::Y ? 1.0f : -1.0f;
        const auto along = [i](Engine::Vector2 v) { return i == 0 ? v.x : v.y; };
        const auto local = [&](const Engine::Transform* t) {
            const Engine::Vector3 p = viewport->InverseTransformPoint(t->position());
            return i == 0 ? p.x : p.y;
        };
        const Engine::Ref<Engine::RectTransform> moved(content);
        const float viewSize = i == 0 ? viewport->rect().width : viewport->rect().height;
        const float contentSize = i == 0 ? content->rect().width : content->rect().height;
        // With the content at y 0, the element at y -500 and a view 300 high, the target is 500 -
        // 150 = 350. Horizontally, an element at x 500 in a view 300 wide gives 350 as well.
        const float target = sign * (local(content) - local(element.Get())) - 0.5f * viewSize;
        // Content smaller than the view leaves a range of 0.
        const float limit = std::max(0.0f, contentSize - viewSize);
        float t = 0.0f;
        while (t <= duration && moved) {
            t += Engine::Time::deltaTime();
            Engine::Vector2 position = moved->anchoredPosition();
            // Each step blends from the current position, not the starting one, so the glide is
            // not linear: from 0 to 100 over 1 second, frames of 0.25 give 25, then 62.5. A
            // duration of 0 uses the full ratio at once.
            const float reveal = Engine::Mathf::Lerp(sign * along(position), target, duration > 0.0f ? t / duration : 1.0f);
            (i == 0 ? position.x : position.y) = sign * reveal;
            moved->SetAnchoredPosition(position);
            // An element 50 below the top of a view 300 high has target -100, so the glide ends on
            // the first step below 0.
            if (reveal < 0.0f || reveal > limit) break;
            co_await Engine::EndOfFrame();
        }
    }
    // This sits outside the check, so a caller waiting on it also continues when the view or
    // element is gone.
    if (onFinish) onFinish();
}

} // namespace Tarvo::Velorun::UI
