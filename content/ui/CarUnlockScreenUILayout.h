#pragma once

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::Content {

// The car unlock shows its car on a copy of the garage's stage of its own (another seed), since the
// garage may be showing its stage at the same time.
inline constexpr const char* CarUnlockStagePath = "RenderScenes/GarageCarScene";
inline constexpr int CarUnlockStageSeed = 1;

void BuildCarUnlockScreenUI(Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content
