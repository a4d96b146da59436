#pragma once

namespace Tarvo::Velorun::Content {

// What the main scene holds before any level is set up: the camera rig with its animator, blurs and
// driver's-seat interior, the sun, the boss cut-scene with its starter figure, and the interface canvas.
class MainScene {
public:
    static constexpr const char* CameraObjectName = "Main Camera";
    static constexpr const char* SunObjectName = "Sun";
    // Where the cut-scene stands relative to its target between the cars, and where the figure waits.
    static constexpr float FigureLateralOffset = 4.5f;

    static void Build();
    // All of it but the interface: what a race needs to be seen.
    static void BuildStage();
};

} // namespace Tarvo::Velorun::Content
