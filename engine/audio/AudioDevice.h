#pragma once

#include <string_view>

namespace Engine {

// Where the mix goes. A real-time device pulls it on its own thread; one on the game clock mixes when the
// frame advances.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string_view name() const = 0;
    // Once per frame, after the voices were published, with the frame's real (unscaled) seconds.
    virtual void Advance(float /*deltaTime*/) {}
};

} // namespace Engine
