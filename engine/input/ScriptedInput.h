#pragma once

#include "engine/core/EngineModule.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// A finger and keys driven by code instead of a device: tests, demos and the autopilot. Each frame it
// first runs its script (if any), then reports its pointer and keys to Input.
class ScriptedInput : public EngineModule {
public:
    using Script = std::function<void(ScriptedInput& input, int frame)>;

    void Press(Vector2 position);
    void MoveTo(Vector2 position);
    void Release();
    void SetKey(int32_t key, bool held);
    void SetScript(Script perFrame) { script = std::move(perFrame); }

    bool held() const { return pointerHeld; }
    Vector2 position() const { return pointerPosition; }

    void BeginFrame() override;

private:
    Script script;
    bool pointerHeld = false;
    Vector2 pointerPosition;
    std::vector<std::pair<int32_t, bool>> keyChanges;
};

} // namespace Engine
