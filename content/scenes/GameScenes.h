#pragma once

namespace Tarvo::Velorun::Content {

inline constexpr const char* StartupSceneName = "StartupScene";
inline constexpr const char* MainSceneName = "MainScene";

// Names the game's layers and registers its level prefabs, the start-up scene (holding the EnterPoint)
// and the main scene.
void RegisterGameContent();

} // namespace Tarvo::Velorun::Content
