#pragma once

#include "src/render_scenes/GarageCarPreview.h"

namespace Tarvo::Velorun::Content {

// The render scenes of the menus, each a stage of its own far below the tracks: the garage's car view
// (a SingleObjectRenderScene on "GarageRender"), the upgrade screen's pit stop (a PitStopRenderScene) and
// the cars offer (a ShopRenderScene with two car slots), both on "PitstopRender".
class RenderScenes {
public:
    // Scene paths as loaders name them; the scene is the file name.
    static constexpr const char* GarageScenePath = GarageCarPreview::ScenePath;
    static constexpr const char* PitStopScenePath = "RenderScenes/PitStopScene";
    static constexpr const char* ShopScenePath = "RenderScenes/CarsOfferScene";

    // Needs the game's layers named.
    static void RegisterAll();
};

} // namespace Tarvo::Velorun::Content
