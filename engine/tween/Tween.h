#pragma once

#include <cstdint>

namespace Engine {

struct TweenRecord;

// A handle to a started tween or sequence. It stays safe to use after the tween has ended: it then reads
// as inactive and every call on it does nothing.
class Tween {
public:
    Tween() = default;

    // Playing or waiting out its delay; false once complete or killed.
    bool IsActive() const;
    // With completion: jump to the end and run the callbacks, OnComplete included. Without: stop where it
    // is, no callbacks. A tween nested in a sequence stops there while the sequence plays on.
    void Kill(bool complete = false) const;
    // One pass, without delay or loops.
    float Duration() const;

    bool operator==(const Tween& other) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(int slotIndex, uint32_t slotGeneration) : slot(slotIndex), generation(slotGeneration) {}
    TweenRecord* Record() const;

    int slot = -1;
    uint32_t generation = 0;
};

} // namespace Engine
