#pragma once

namespace Engine {

// A facility that plugs into the main loop (window and input, physics, rendering, audio).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Start of the frame, before any callback: read input and window events.
    virtual void BeginFrame() {}
    // Inside each fixed step, after the FixedUpdate callbacks.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // After LateUpdate.
    virtual void Render() {}
};

} // namespace Engine
