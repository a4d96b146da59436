/*
 * Settles canvas layout before the pointer is processed, and again after scroll views advance by
 * unscaled time, so neither leaves stale rects behind.
 */
#include "engine/ui/UIModule.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"


namespace Engine {

void UIModule::BeginFrame() {
    Canvas::ForceUpdateCanvases();
    events.Process(Input::PointerHeld(), Input::PointerPosition());
}

void UIModule::Render() {
    ScrollRect::AdvanceAll(Time::unscaledDeltaTime());
    Canvas::ForceUpdateCanvases();
}

} // namespace Engine
