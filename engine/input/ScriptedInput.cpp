/*
 * Press, MoveTo, Release and SetKey only record state; BeginFrame hands it to Input, so a change
 * made after it shows up a frame later.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {

void ScriptedInput::Press(Vector2 position) {
    pointerHeld = true;
    pointerPosition = position;
}

void ScriptedInput::MoveTo(Vector2 position) { pointerPosition = position; }

void ScriptedInput::Release() { pointerHeld = false; }

void ScriptedInput::SetKey(int32_t key, bool held) { keyChanges.emplace_back(key, held); }

void ScriptedInput::BeginFrame() {
    if (script) script(*this, Time::frameCount());
    Input::SetPointer(pointerHeld, pointerPosition);
    for (const auto& [key, held] : keyChanges) Input::SetKey(key, held);
    // Each key change is reported once, while the pointer is reported again every frame.
    keyChanges.clear();
}

} // namespace Engine
