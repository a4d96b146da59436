#pragma once

#include "engine/render/OverlayPass.h"
#include "engine/ui/CanvasBatcher.h"

#include <memory>

namespace Engine {

class ShaderProgram;
class Texture2D;

// Draws the canvases over the frame: add it to the renderer (Renderer::AddOverlayPass) when there is
// one; headless runs never make it. Quads go through one vertex buffer kept across frames, one draw call
// per run of quads that share a texture. Colours are blended premultiplied, without a depth test; glyphs
// are cut from their distance field with an edge one screen pixel wide, so text is sharp at any scale.
// Needs a current GL context from construction on.
class CanvasRenderer : public IOverlayPass {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void DrawOverlay(int width, int height) override;

    // Figures of the last frame.
    int drawCalls() const { return frameDrawCalls; }
    int quadCount() const { return batcher.quadCount(); }

private:
    void Upload();

    CanvasBatcher batcher;
    std::unique_ptr<ShaderProgram> program;
    std::unique_ptr<Texture2D> white;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    size_t vertexCapacity = 0;
    int indexedQuads = 0;
    int projection = -1;
    int distanceField = -1;
    int outlineColor = -1;
    int frameDrawCalls = 0;
};

} // namespace Engine
