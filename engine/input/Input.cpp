/*
 * Stores the pointer and key state for the frame and answers queries from it. BeginFrame must run
 * before the frame's SetPointer and SetKey calls: it remembers the pointer's last state and clears
 * the began, ended, down and up marks, which the setters then raise on a change.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

struct KeyState {
    int32_t key;
    bool held;
    bool down;
    bool up;
};

struct InputState {
    bool held = false;
    bool began = false;
    bool ended = false;
    bool heldLastFrame = false;
    Vector2 position;
    // A few keys at once are plenty; a fixed table keeps frames free of allocation.
    std::array<KeyState, 16> keys{};
    size_t keyCount = 0;
};

InputState& State() {
    static InputState state;
    return state;
}

// Null for a key not seen since the last Reset, which the queries read as not pressed.
KeyState* FindKey(int32_t key) {
    InputState& s = State();
    for (size_t i = 0; i < s.keyCount; ++i)
        if (s.keys[i].key == key) return &s.keys[i];
    return nullptr;
}

} // namespace

bool Input::PointerHeld() { return State().held; }
bool Input::PointerBegan() { return State().began; }
bool Input::PointerEnded() { return State().ended; }
Vector2 Input::PointerPosition() { return State().position; }

bool Input::GetKey(int32_t key) {
    const KeyState* k = FindKey(key);
    return k && k->held;
}
bool Input::GetKeyDown(int32_t key) {
    const KeyState* k = FindKey(key);
    return k && k->down;
}
bool Input::GetKeyUp(int32_t key) {
    const KeyState* k = FindKey(key);
    return k && k->up;
}

void Input::SetPointer(bool held, Vector2 position) {
    InputState& s = State();
    s.position = position;
    s.held = held;
    s.began = held && !s.heldLastFrame;
    s.ended = !held && s.heldLastFrame;
}

void Input::SetKey(int32_t key, bool held) {
    InputState& s = State();
    KeyState* k = FindKey(key);
    if (!k) {
        if (s.keyCount == s.keys.size()) return;
        k = &s.keys[s.keyCount++];
        *k = {key, false, false, false};
    }
    // The marks add up within a frame: a key pressed and released between two BeginFrame calls
    // reads as both down and up, though not held. A repeated press report leaves down alone.
    if (held && !k->held) k->down = true;
    if (!held && k->held) k->up = true;
    k->held = held;
}

void Input::BeginFrame() {
    InputState& s = State();
    s.heldLastFrame = s.held;
    s.began = false;
    s.ended = false;
    for (size_t i = 0; i < s.keyCount; ++i) s.keys[i].down = s.keys[i].up = false;
}

void Input::Reset() { State() = InputState{}; }

} // namespace Engine
