#pragma once

namespace Tarvo::Velorun::Content {

inline constexpr const char* StartupSceneName = "StartupScene";

// Registers the start-up scene (holding the EnterPoint) and the main scene with the scene manager.
void RegisterGameScenes();

} // namespace Tarvo::Velorun::Content
