/*
 * Tracks the held state and fires clicked, testing interactability afresh at press and at click.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerDown(PointerEventData&) { pressed = IsInteractable(); }

void Button::OnPointerUp(PointerEventData&) { pressed = false; }

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) clicked.Invoke();
}

} // namespace Engine
