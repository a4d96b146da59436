#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

// Clicks when released over itself after being pressed, unless it is not interactable or the press
// turned into a drag (a scroll view under it took the pointer).
class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return clicked; }
    // Held down by the pointer right now.
    bool isPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override { pressed = false; }

private:
    UIEvent<> clicked;
    bool pressed = false;
};

} // namespace Engine
