#pragma once

#include "engine/core/EngineModule.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

// Runs the canvases each frame; add it after the input source. At the start of the frame: canvases fit
// the screen, pending layout runs, then the pointer is routed (handlers run before Update). After
// LateUpdate: scroll views move on, and layout marked during the frame runs before anything draws.
// A static canvas costs a few checks per frame and allocates nothing.
class UIModule : public EngineModule {
public:
    EventSystem& eventSystem() { return events; }

    void BeginFrame() override;
    void Render() override;

private:
    EventSystem events;
};

} // namespace Engine
