#pragma once

namespace Tarvo::Velorun::Content {

// The interface of the main scene: a screen-space canvas framed for the screen's shape, the windows layer
// holding every window of the game, the tutorials layer above it, and the UIController over both.
class GameCanvas {
public:
    static constexpr const char* Path = "UI/GameCanvas";
    static constexpr const char* WindowsLayerName = "Windows";
    static constexpr const char* TutorialsLayerName = "Tutorials";

    static void RegisterAll();
};

} // namespace Tarvo::Velorun::Content
