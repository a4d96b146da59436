#pragma once

#include "tools/icongen/Raster.h"

#include <memory>

namespace Engine {
class GameLoop;
class Material;
class RenderTexture;
class Renderer;
} // namespace Engine

namespace Tarvo::Velorun {
class CarTier;
}

namespace Tarvo::Velorun::CarIcons {

using IconGen::Image;

// Draws a car of the catalogue as an interface icon: its tier body on the first tire of the tire bank,
// from a fixed three-quarter view ahead and to the right, on a transparent background. The paint is a
// light grey so the image colour (the tier's `iconColor`) tints it by multiplying; trim, glass, lamps and
// wheels keep their own darker colours. Needs a GL context and a live engine; the car bodies must be
// registered (Content::CarBodies::RegisterAll).
class CarIconRenderer {
public:
    static constexpr int Size = 256;
    // Each icon pixel averages this many rendered pixels along each axis, for smooth edges.
    static constexpr int Supersampling = 4;

    explicit CarIconRenderer(Engine::GameLoop& loop);
    ~CarIconRenderer();

    // False (with an error line) when the render target cannot be made.
    bool Ready() const;
    // The same tier always gives the same image; an empty one (with an error line) when its body does not load.
    Image Render(const CarTier& tier);

private:
    Engine::GameLoop& m_Loop;
    std::unique_ptr<Engine::Renderer> m_Renderer;
    std::shared_ptr<Engine::RenderTexture> m_Target;
    std::shared_ptr<Engine::Material> m_Paint;
    bool m_Ready = false;
};

} // namespace Tarvo::Velorun::CarIcons
