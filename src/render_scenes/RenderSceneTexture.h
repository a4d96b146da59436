#pragma once

#include <memory>

namespace Engine {
class RenderTexture;
}

namespace Tarvo::Velorun {

// The textures render scenes draw into, for whoever shows them.
class RenderSceneTexture {
public:
    static constexpr int DefaultResolution = 512;

    // A colour texture with a depth buffer; its GL objects are made on first use.
    static std::shared_ptr<Engine::RenderTexture> Create(int width = DefaultResolution, int height = DefaultResolution);
    // Frees the texture. No camera keeps it as its target: those that had it are switched off, since a
    // camera without a target would draw to the window.
    static void Release(std::shared_ptr<Engine::RenderTexture>& texture);
};

} // namespace Tarvo::Velorun
