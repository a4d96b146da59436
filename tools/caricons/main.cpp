// Renders an icon of every car tier of the car bank, from the car bodies themselves, and writes each as a
// PNG with its slice document where the tier's `icon` path says.
// Usage: caricons [resources-dir] [--car NAME]...
// The banks are read from the game's resources; the icons go under resources-dir (the source tree's
// resources/ by default). --car renders only that tier (its carAssetName); it may be given more than once.
#include "tools/caricons/CarIconFiles.h"
#include "tools/caricons/CarIconRenderer.h"

#include "content/cars/CarBodies.h"

#include "engine/loop/GameLoop.h"
#include "engine/platform/Window.h"

#include <iostream>
#include <string>
#include <vector>

using namespace Tarvo::Velorun;

int main(int argc, char** argv) {
    std::filesystem::path resources = VELORUN_SOURCE_RESOURCES;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--car" && i + 1 < argc) {
            only.push_back(argv[++i]);
        } else if (argument.rfind("--", 0) == 0) {
            std::cerr << "usage: caricons [resources-dir] [--car NAME]...\n";
            return 2;
        } else {
            resources = argument;
        }
    }
    Engine::WindowSettings settings;
    settings.title = "caricons";
    settings.width = settings.height = 64;
    settings.hidden = true;
    const auto window = Engine::Window::Open(settings);
    if (!window) {
        std::cerr << "caricons: no GL context (set SDL_VIDEODRIVER=offscreen where there is no display)\n";
        return 1;
    }
    Engine::GameLoop loop(Engine::GameLoopSettings{true, 0.01f});
    Content::CarBodies::RegisterAll();
    CarIcons::CarIconRenderer renderer(loop);
    if (!renderer.Ready()) return 1;
    return CarIcons::WriteCarIcons(renderer, resources, only) ? 0 : 1;
}
